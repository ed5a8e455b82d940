/*
 * Turns a formula written as text into a single outline. The text is cut into tokens, and a
 * recursive descent parser builds boxes from the inside out: glyph runs first, then fractions and
 * rows that shift the ink of smaller boxes into place. Each box keeps its baseline at y = 0 and
 * its left edge at x = 0, so boxes can be joined by translation alone. Sizes are fixed relative to
 * a capital height of 100, and scaling is left to the caller.
 */
#include "formula.h"

#include <QList>
#include <QRectF>

#include <stdexcept>

#include "math_kit.h"

namespace pictures::math {
namespace {

constexpr qreal kCapHeight = 100;
constexpr qreal kOperatorGap = 30;
constexpr qreal kRelationGap = 40;
constexpr qreal kMixedGap = 10;
constexpr qreal kBarOverhang = 10;
constexpr qreal kDotRadius = 10;

const QChar kMinus(0x2212);
const QChar kDot(0x00B7);

// A laid-out piece: its ink with the pen origin at the left edge on the
// baseline, and the width it takes in a row.
struct Box {
    QPainterPath ink;
    qreal width = 0;

    // Ink above the baseline has negative y, so the sign is turned to give a height. A descent is
    // positive when ink hangs below the baseline.
    qreal ascent() const { return -ink.boundingRect().top(); }
    qreal descent() const { return ink.boundingRect().bottom(); }
};

Box atom(const QString &text, Face face)
{
    // Moving the ink to x = 0 drops the glyph's own side bearing, so gaps are measured from ink to
    // ink.
    QPainterPath path = textPath(text, face, kCapHeight);
    const QRectF bounds = path.boundingRect();
    return {path.translated(-bounds.left(), 0), bounds.width()};
}

// The minus sign's bar: fraction bars and the multiplication dot sit at its
// height and fraction bars share its thickness.
const QRectF &minusBar()
{
    // Measured on first use and then kept. Since the bar's place depends on no box's content, the
    // fraction bars of a row line up with each other and with its minus signs.
    static const QRectF bar = textPath(QString(kMinus), Face::Upright, kCapHeight).boundingRect();
    return bar;
}

Box dot()
{
    const qreal axis = minusBar().center().y();
    QPainterPath path;
    path.addEllipse(QPointF(kDotRadius, axis), kDotRadius, kDotRadius);
    return {path, 2 * kDotRadius};
}

Box fraction(const Box &numerator, const Box &denominator, qreal gap)
{
    // The wider part sets the width. Parts of 60 and 80 give a bar of 100, with the numerator
    // starting at 20 and the denominator at 10.
    const qreal width = qMax(numerator.width, denominator.width) + 2 * kBarOverhang;
    const QRectF &minus = minusBar();
    Box result;
    result.width = width;
    result.ink.addRect(QRectF(0, minus.top(), width, minus.height()));
    // Descent and ascent are taken from the real ink, so the clear space at the bar stays equal to
    // the gap even when letters hang below their baseline.
    result.ink.addPath(numerator.ink.translated((width - numerator.width) / 2, minus.top() - gap - numerator.descent()));
    result.ink.addPath(denominator.ink.translated((width - denominator.width) / 2, minus.bottom() + gap + denominator.ascent()));
    return result;
}

// Appends `box` to `row` after a gap.
void append(Box &row, const Box &box, qreal gap)
{
    // An empty row takes no gap, so its first item starts at the left edge.
    if (row.width > 0)
        row.width += gap;
    row.ink.addPath(box.ink.translated(row.width, 0));
    row.width += box.width;
}

struct Token {
    enum Kind { Number, Letters, Symbol, End } kind;
    QString text;
};

QList<Token> tokens(const QString &formula)
{
    QList<Token> result;
    for (qsizetype i = 0; i < formula.size();) {
        const QChar c = formula[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c.isDigit() || c.isLetter()) {
            // A run holds either digits or letters: "ad" is one token, while "2a" becomes a number
            // followed by letters.
            const bool digits = c.isDigit();
            qsizetype end = i;
            while (end < formula.size() && (digits ? formula[end].isDigit() : formula[end].isLetter()))
                ++end;
            result.append(Token{digits ? Token::Number : Token::Letters, formula.mid(i, end - i)});
            i = end;
            continue;
        }
        // A hyphen is stored as the real minus sign, so the parser has one form to match. Unknown
        // characters pass through here as symbols and are refused by the parser.
        result.append(Token{Token::Symbol, QString(c == u'-' ? kMinus : c)});
        ++i;
    }
    // The closing token lets peek() look ahead at the end of the text without leaving the list.
    result.append(Token{Token::End, {}});
    return result;
}

class Parser {
public:
    Parser(const QString &formula, const FormulaStyle &style) : tokens_(tokens(formula)), style_(style) {}

    Box formula()
    {
        Box result = expression();
        if (peek().kind != Token::End)
            fail();
        return result;
    }

private:
    const Token &peek() const { return tokens_[position_]; }
    const Token &take() { return tokens_[position_++]; }
    [[noreturn]] void fail() const { throw std::invalid_argument("cannot read the formula at \"" + peek().text.toStdString() + '"'); }
    bool atSymbol(QStringView symbols) const { return peek().kind == Token::Symbol && symbols.contains(peek().text); }

    // term (operator term)*
    Box expression()
    {
        Box row;
        append(row, term(), 0);
        // The operators share one rank and are laid out from left to right, because drawing a
        // formula needs no precedence.
        while (atSymbol(QStringView(u"+=\u00B7\u00F7\u2212"))) {
            const QString symbol = take().text;
            const qreal gap = style_.spacing * (symbol == u"=" ? kRelationGap : kOperatorGap);
            // The multiplication dot is drawn as a disc on the minus sign's axis instead of being
            // taken from the font.
            append(row, symbol == kDot ? dot() : atom(symbol, Face::Upright), gap);
            append(row, term(), gap);
        }
        return row;
    }

    // primary, primary/primary, or a whole number and a fraction
    Box term()
    {
        // This has to be noted before primary() takes the token.
        const bool number = peek().kind == Token::Number;
        Box first = primary();
        // One slash is read per term. In "a/b/c" the second slash is left over, matches no
        // operator and makes the formula fail.
        if (atSymbol(u"/")) {
            take();
            return fraction(first, primary(), style_.barGap);
        }
        // For "1 2/8" the first part is 1, and the nested call returns the fraction 2/8, which is
        // placed 10 units to the right at normal spacing.
        if (number && peek().kind == Token::Number) {
            append(first, term(), style_.spacing * kMixedGap);
        }
        return first;
    }

    Box primary()
    {
        const Token token = take();
        if (token.kind == Token::Number)
            return atom(token.text, Face::Upright);
        if (token.kind == Token::Letters)
            return atom(token.text, Face::Letter);
        if (token.kind == Token::Symbol && token.text == u"(") {
            Box group = expression();
            if (!atSymbol(u")"))
                fail();
            take();
            // The brackets were taken but never drawn; the group goes back as one box to serve as
            // a numerator or denominator.
            return group;
        }
        // Stepping back makes the message quote the refused token. It also matters at the end of
        // the text, where taking the closing token has moved the position past the list.
        --position_;
        fail();
    }

    QList<Token> tokens_;
    qsizetype position_ = 0;
    FormulaStyle style_;
};

}  // namespace

QPainterPath formulaOutline(const QString &formula, const FormulaStyle &style)
{
    QPainterPath outline = Parser(formula, style).formula().ink;
    // With the default odd-even rule, overlapping pieces would cut holes into each other.
    outline.setFillRule(Qt::WindingFill);
    return outline;
}

}  // namespace pictures::math
