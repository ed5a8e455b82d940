#include "Definition.h"

#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPixmap>
#include <QRegularExpression>

#include <algorithm>

#include "Gauge.h"
#include "Jpeg.h"
#include "Pictures.h"

namespace vcl {
namespace {

const std::set<QString> windowKeys = {
    "Class", "Name", "Unit", "Caption", "Left", "Top", "Width", "Height", "ClientWidth", "ClientHeight",
    "BorderStyle", "Position", "AutoScroll", "VertScrollPosition", "Font", "Controls",
};

// Properties every control may carry, then those of each kind.
const std::set<QString> commonKeys = {"Name", "Kind", "Left", "Top", "Width", "Height"};

const std::map<QString, std::set<QString>> kindKeys = {
    {"TButton", {"Caption", "Font", "TabOrder", "OnClick", "ModalResult", "Default"}},
    {"TLabel", {"Caption", "Font"}},
    {"TImage", {"Picture", "Align", "Stretch", "AutoSize"}},
    {"TMemo", {"Lines", "ReadOnly", "Font", "TabOrder"}},
    {"TBevel", {}},
    {"TPanel", {"BevelOuter", "BevelInner", "TabOrder", "Controls"}},
    {"TGauge", {"Progress", "Font"}},
};

TPanel::Bevel bevelNamed(const QString &name, bool *known)
{
    *known = true;
    if (name == QLatin1String("None"))
        return TPanel::Bevel::None;
    if (name == QLatin1String("Lowered"))
        return TPanel::Bevel::Lowered;
    if (name == QLatin1String("Raised"))
        return TPanel::Bevel::Raised;
    *known = false;
    return TPanel::Bevel::None;
}

QStringList stringsOf(const QJsonValue &value)
{
    QStringList strings;
    for (const QJsonValue &line : value.toArray())
        strings << line.toString();
    return strings;
}

}  // namespace

DefinitionLoader::DefinitionLoader(TForm &form, const TForm::HandlerTable &handlers) : m_form(form), m_handlers(handlers) {}

void DefinitionLoader::load(const QString &path)
{
    m_path = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot open the window definition"), {});
    const QByteArray data = file.readAll();
    m_text = QString::fromUtf8(data);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        const int line = int(data.left(error.offset).count('\n')) + 1;  // the offset counts bytes
        throw EInvalidOperation(QStringLiteral("%1:%2: %3").arg(QFileInfo(path).fileName()).arg(line).arg(error.errorString()).toStdString());
    }
    if (!document.isObject())
        fail(QStringLiteral("not a window definition"), {});
    applyWindow(document.object());

    for (const auto &[name, handler] : m_handlers)
        if (!m_usedHandlers.count(name))
            fail(QStringLiteral("handler %1 is bound to no control").arg(name), {});
}

void DefinitionLoader::applyWindow(const QJsonObject &window)
{
    const QString name = window.value("Name").toString();
    checkKeys(window, windowKeys, name);
    m_form.setObjectName(name);
    m_form.m_className = window.value("Class").toString();
    m_form.setWindowTitle(window.value("Caption").toString());
    m_windowFont = fontOf(window, name);
    m_form.setFont(toQFont(m_windowFont));
    m_form.m_autoScroll = window.value("AutoScroll").toBool(true);
    m_form.m_centreOnScreen = window.value("Position").toString("Designed") == QLatin1String("ScreenCenter");

    // Outer sizes are laid out for a frame of 8 by 34 pixels.
    const QSize client(window.value("ClientWidth").toInt(window.value("Width").toInt() - 8),
                       window.value("ClientHeight").toInt(window.value("Height").toInt() - 34));
    const QString border = window.value("BorderStyle").toString("Sizeable");
    if (border == QLatin1String("Dialog")) {
        m_form.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        m_form.setFixedSize(client);
        QPixmap none(16, 16);
        none.fill(Qt::transparent);
        m_form.setWindowIcon(QIcon(none));
    } else if (border == QLatin1String("Sizeable")) {
        m_form.setWindowFlags(Qt::Window);
    } else {
        fail(QStringLiteral("unknown BorderStyle %1").arg(border), name);
    }
    m_form.move(window.value("Left").toInt(), window.value("Top").toInt());
    m_form.resize(client);

    std::vector<std::pair<int, QWidget *>> tabbed;
    createControls(window.value("Controls"), m_form.m_content, tabbed);
    bindTabOrder(std::move(tabbed));
    m_form.layOutContent();
    // The stored position is in the 96 dpi layout; on a screen that scales
    // the windows it would point elsewhere, so the view starts at the top.
    m_form.SetVertScrollPosition(screenRescales() ? 0 : window.value("VertScrollPosition").toInt());
}

void DefinitionLoader::createControls(const QJsonValue &controls, QWidget *parent, std::vector<std::pair<int, QWidget *>> &tabbed)
{
    for (const QJsonValue &control : controls.toArray())
        createControl(control.toObject(), parent, tabbed);
}

QWidget *DefinitionLoader::createControl(const QJsonObject &control, QWidget *parent, std::vector<std::pair<int, QWidget *>> &tabbed)
{
    const QString name = control.value("Name").toString();
    const QString kind = control.value("Kind").toString();
    ++m_occurrences[name];
    const auto keys = kindKeys.find(kind);
    if (name.isEmpty())
        fail(QStringLiteral("a control without a Name"), {});
    if (keys == kindKeys.end())
        fail(QStringLiteral("unknown control kind \"%1\"").arg(kind), name);
    if (m_form.m_controls.count(name))
        fail(QStringLiteral("a second control named %1").arg(name), name);
    std::set<QString> allowed = commonKeys;
    allowed.insert(keys->second.begin(), keys->second.end());
    checkKeys(control, allowed, name);

    QWidget *widget = nullptr;
    if (kind == QLatin1String("TButton")) {
        auto *button = new TButton(parent);
        button->setText(control.value("Caption").toString());
        button->setFont(toQFont(fontOf(control, name)));
        button->ModalResult = control.value("ModalResult").toInt();
        button->Default = control.value("Default").toBool();
        button->setDefault(button->Default);
        if (control.contains("OnClick"))
            button->OnClick = handlerNamed(control.value("OnClick").toString(), name);
        QObject::connect(button, &TButton::modalResultChosen, &m_form, &TForm::SetModalResult);
        widget = button;
        place(widget, control, true);
    } else if (kind == QLatin1String("TLabel")) {
        if (control.contains("Width") || control.contains("Height"))
            fail(QStringLiteral("a label sizes itself to its text"), name);
        auto *label = new TLabel(parent);
        label->SetFont(fontOf(control, name));
        label->SetCaption(control.value("Caption").toString());
        widget = label;
        place(widget, control, false);
    } else if (kind == QLatin1String("TImage")) {
        auto *image = new TImage(parent);
        image->SetStretch(control.value("Stretch").toBool());
        image->SetAutoSize(control.value("AutoSize").toBool());
        try {
            image->SetPicture(loadJpeg(QStringLiteral(":/assets/") + control.value("Picture").toString()));
        } catch (const EJpegError &error) {
            fail(QString::fromUtf8(error.what()), name);
        }
        widget = image;
        const QString align = control.value("Align").toString("None");
        if (align == QLatin1String("Client"))
            m_form.m_clientAligned.push_back(image);
        else if (align != QLatin1String("None"))
            fail(QStringLiteral("unknown Align %1").arg(align), name);
        place(widget, control, align == QLatin1String("None") && !control.value("AutoSize").toBool());
    } else if (kind == QLatin1String("TMemo")) {
        auto *memo = new TMemo(parent);
        // Sized before it gets its text, which is then laid out only once.
        place(memo, control, true);
        memo->SetFont(fontOf(control, name));
        memo->SetLines(stringsOf(control.value("Lines")));
        memo->SetReadOnly(control.value("ReadOnly").toBool());
        widget = memo;
    } else if (kind == QLatin1String("TBevel")) {
        widget = new TBevel(parent);
        place(widget, control, true);
    } else if (kind == QLatin1String("TPanel")) {
        auto *panel = new TPanel(parent);
        bool outerKnown = false;
        bool innerKnown = false;
        const auto outer = bevelNamed(control.value("BevelOuter").toString("Raised"), &outerKnown);
        const auto inner = bevelNamed(control.value("BevelInner").toString("None"), &innerKnown);
        if (!outerKnown || !innerKnown)
            fail(QStringLiteral("unknown bevel"), name);
        panel->SetBevels(outer, inner);
        widget = panel;
        place(widget, control, true);
    } else if (kind == QLatin1String("TGauge")) {
        auto *gauge = new TGauge(parent);
        gauge->SetFont(fontOf(control, name));
        gauge->SetProgress(control.value("Progress").toInt());
        widget = gauge;
        place(widget, control, true);
    }
    widget->setObjectName(name);
    m_form.m_controls[name] = widget;

    if (control.contains("TabOrder"))
        tabbed.emplace_back(control.value("TabOrder").toInt(), widget);
    else if (widget->focusPolicy() != Qt::NoFocus)
        fail(QStringLiteral("a control that takes the focus needs a TabOrder"), name);
    if (control.contains("Controls")) {
        std::vector<std::pair<int, QWidget *>> inner;
        createControls(control.value("Controls"), widget, inner);
        bindTabOrder(std::move(inner));
    }
    return widget;
}

void DefinitionLoader::place(QWidget *widget, const QJsonObject &control, bool sizeRequired)
{
    const QString name = control.value("Name").toString();
    if (sizeRequired && !(control.contains("Width") && control.contains("Height")))
        fail(QStringLiteral("Width and Height are required"), name);
    widget->move(control.value("Left").toInt(), control.value("Top").toInt());
    if (sizeRequired)
        widget->resize(control.value("Width").toInt(), control.value("Height").toInt());
}

void DefinitionLoader::bindTabOrder(std::vector<std::pair<int, QWidget *>> tabbed)
{
    std::sort(tabbed.begin(), tabbed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (size_t i = 1; i < tabbed.size(); ++i)
        if (tabbed[i].first == tabbed[i - 1].first)
            fail(QStringLiteral("TabOrder %1 is taken twice").arg(tabbed[i].first), tabbed[i].second->objectName());
    // A panel stands in the tab order for the controls it holds.
    for (const auto &[order, widget] : tabbed) {
        if (widget->focusPolicy() != Qt::NoFocus) {
            if (!m_form.m_tabOrder.empty())
                QWidget::setTabOrder(m_form.m_tabOrder.back(), widget);
            m_form.m_tabOrder.push_back(widget);
        }
    }
}

TFont DefinitionLoader::fontOf(const QJsonObject &object, const QString &owner)
{
    if (!object.contains("Font"))
        return m_windowFont;
    const QJsonObject font = object.value("Font").toObject();
    checkKeys(font, {"Name", "Height"}, owner);
    return TFont{font.value("Name").toString(), font.value("Height").toInt()};
}

TNotifyEvent DefinitionLoader::handlerNamed(const QString &name, const QString &owner)
{
    const auto found = m_handlers.find(name);
    if (found == m_handlers.end())
        fail(QStringLiteral("unknown handler %1").arg(name), owner);
    m_usedHandlers.insert(name);
    return found->second;
}

void DefinitionLoader::checkKeys(const QJsonObject &object, const std::set<QString> &allowed, const QString &owner)
{
    for (const QString &key : object.keys())
        if (!allowed.count(key))
            fail(QStringLiteral("unknown property \"%1\"").arg(key), owner);
}

void DefinitionLoader::fail(const QString &problem, const QString &owner) const
{
    // One control per line: the line that names the control is its line;
    // of two controls of one name, the one being read.
    int line = 1;
    if (!owner.isEmpty()) {
        const QRegularExpression naming(QStringLiteral("\"Name\"\\s*:\\s*\"%1\"").arg(QRegularExpression::escape(owner)));
        const auto found = m_occurrences.find(owner);
        int skip = found == m_occurrences.end() ? 0 : found->second - 1;
        for (auto matches = naming.globalMatch(m_text); matches.hasNext();) {
            const auto match = matches.next();
            line = int(m_text.left(match.capturedStart()).count(QLatin1Char('\n'))) + 1;
            if (skip-- <= 0)
                break;
        }
    }
    const QString where = owner.isEmpty() ? problem : QStringLiteral("%1 (%2)").arg(problem, owner);
    throw EInvalidOperation(QStringLiteral("%1:%2: %3").arg(QFileInfo(m_path).fileName()).arg(line).arg(where).toStdString());
}

}  // namespace vcl
