// A window applying its definition to itself: its own settings, then its
// controls, each made and checked by the kind that its description names.
#include <QIcon>
#include <QJsonObject>
#include <QPixmap>

#include <algorithm>
#include <functional>
#include <set>

#include "ControlKinds.h"
#include "Form.h"

namespace vcl {
namespace {

const std::set<QString> windowKeys = {
    "Class",  "Name",        "Unit",         "Caption",     "Left",     "Top",        "Width",
    "Height", "ClientWidth", "ClientHeight", "BorderStyle", "Position", "AutoScroll", "VertScrollPosition",
    "Font",
};

// Properties every control may carry; each kind names its own.
const std::set<QString> commonKeys = {"Name", "Kind", "Left", "Top", "Width", "Height"};

TFont fontOf(const FormDescription &definition, const DefinitionEntry &entry, const TFont &windowFont, const QString &owner)
{
    if (!entry.properties.contains(u"Font"))
        return windowFont;
    static const std::set<QString> fontKeys = {"Name", "Height"};
    const QJsonObject font = entry.properties.value(u"Font").toObject();
    definition.checkKeys(entry.line, font.keys(), {&fontKeys}, owner);
    return TFont{font.value("Name").toString(), font.value("Height").toInt()};
}

// What building the controls gives the window.
struct BuiltControls {
    std::map<QString, QWidget *> byName;
    std::vector<QWidget *> clientAligned;
    std::vector<QWidget *> tabOrder;
};

// Makes the controls of a definition on `content`, binding their handlers,
// then settles what the kinds left for the window as a whole.
class ControlBuilder : public BuiltWindow {
public:
    ControlBuilder(const FormDescription &definition, const TForm::HandlerTable &handlers, TForm &window, const TFont &windowFont)
        : m_definition(definition),
          m_handlers(handlers),
          m_window(window),
          m_windowFont(windowFont)
    {
    }

    BuiltControls build(QWidget *content)
    {
        createControls(m_definition.controls, content);
        for (const auto &[name, handler] : m_handlers)
            if (!m_usedHandlers.count(name))
                m_definition.fail(1, QStringLiteral("handler %1 is bound to no control").arg(name));
        for (const Reference &reference : m_references) {
            const auto found = m_built.byName.find(reference.name);
            if (found == m_built.byName.end() || !reference.type->cast(found->second))
                m_definition.fail(reference.line, reference.problem, reference.owner);
            reference.bind(found->second);
        }
        return std::move(m_built);
    }

    // Once the window holds what build() gave it.
    void settle() const
    {
        for (const auto &settle : m_settling)
            settle(*this);
    }

    TForm &window() const override { return m_window; }

    [[noreturn]] void fail(const QWidget *control, const QString &problem) const override
    {
        m_definition.fail(m_lines.at(control), problem, control->objectName());
    }

private:
    // One entry being made by its kind, with what the builder offers it.
    class Entry : public ControlBuild {
    public:
        Entry(ControlBuilder &builder, const ControlDescription &entry) : m_builder(builder), m_entry(entry) {}

        const ControlDescription &entry() const override { return m_entry; }
        TForm &window() const override { return m_builder.m_window; }
        TFont font() const override { return fontOf(m_builder.m_definition, m_entry, m_builder.m_windowFont, m_entry.name()); }
        TNotifyEvent handler(const QString &name) const override { return m_builder.handlerNamed(name, m_entry); }
        void alignToClient(QWidget *control) const override { m_builder.m_built.clientAligned.push_back(control); }

        void place(QWidget *control, bool sized) const override
        {
            const Properties &properties = m_entry.properties;
            if (sized && !(properties.contains(u"Width") && properties.contains(u"Height")))
                fail(QStringLiteral("Width and Height are required"));
            control->move(properties.value(u"Left").toInt(), properties.value(u"Top").toInt());
            if (sized)
                control->resize(properties.value(u"Width").toInt(), properties.value(u"Height").toInt());
        }

        void bindTo(const QString &name, const QMetaObject &type, const QString &problem,
                    std::function<void(QWidget *)> bind) const override
        {
            m_builder.m_references.push_back({m_entry.line, m_entry.name(), name, problem, &type, std::move(bind)});
        }

        void whenWhole(std::function<void(const BuiltWindow &)> settle) const override
        {
            m_builder.m_settling.push_back(std::move(settle));
        }

        [[noreturn]] void fail(const QString &problem) const override { m_builder.fail(m_entry, problem); }

    private:
        ControlBuilder &m_builder;
        const ControlDescription &m_entry;
    };

    void createControls(const std::vector<ControlDescription> &controls, QWidget *parent)
    {
        std::vector<std::pair<int, QWidget *>> tabbed;
        for (const ControlDescription &control : controls)
            createControl(control, parent, tabbed);
        bindTabOrder(std::move(tabbed));
    }

    void createControl(const ControlDescription &control, QWidget *parent, std::vector<std::pair<int, QWidget *>> &tabbed)
    {
        const QString name = control.name();
        const Properties &properties = control.properties;
        const ControlKind *kind = kindNamed(control.kind());
        if (name.isEmpty())
            fail(control, QStringLiteral("a control without a Name"));
        if (!kind)
            fail(control, QStringLiteral("unknown control kind \"%1\"").arg(control.kind()));
        if (m_built.byName.count(name))
            fail(control, QStringLiteral("a second control named %1").arg(name));
        m_definition.checkKeys(control.line, properties.keys(), {&commonKeys, &kind->keys}, name);
        if (control.controls && !kind->keys.count("Controls"))
            fail(control, QStringLiteral("unknown property \"Controls\""));

        QWidget *widget = kind->make(Entry(*this, control), parent);
        widget->setObjectName(name);
        m_built.byName[name] = widget;
        m_lines[widget] = control.line;

        if (properties.contains(u"TabOrder"))
            tabbed.emplace_back(properties.value(u"TabOrder").toInt(), widget);
        else if (widget->focusPolicy() != Qt::NoFocus)
            fail(control, QStringLiteral("a control that takes the focus needs a TabOrder"));
        if (control.controls)
            createControls(*control.controls, widget);
    }

    void bindTabOrder(std::vector<std::pair<int, QWidget *>> tabbed)
    {
        std::sort(tabbed.begin(), tabbed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (size_t i = 1; i < tabbed.size(); ++i) {
            if (tabbed[i].first == tabbed[i - 1].first) {
                QWidget *second = tabbed[i].second;
                m_definition.fail(m_lines[second], QStringLiteral("TabOrder %1 is taken twice").arg(tabbed[i].first), second->objectName());
            }
        }
        // A panel stands in the tab order for the controls it holds.
        std::vector<QWidget *> &order = m_built.tabOrder;
        for (const auto &[position, widget] : tabbed) {
            if (widget->focusPolicy() != Qt::NoFocus) {
                if (!order.empty())
                    QWidget::setTabOrder(order.back(), widget);
                order.push_back(widget);
            }
        }
    }

    TNotifyEvent handlerNamed(const QString &name, const ControlDescription &control)
    {
        const auto found = m_handlers.find(name);
        if (found == m_handlers.end())
            fail(control, QStringLiteral("unknown handler %1").arg(name));
        m_usedHandlers.insert(name);
        return found->second;
    }

    [[noreturn]] void fail(const ControlDescription &control, const QString &problem) const
    {
        m_definition.fail(control.line, problem, control.name());
    }

    // A control an entry names, to be bound once every control exists.
    struct Reference {
        int line;
        QString owner, name, problem;
        const QMetaObject *type;  // what it must be
        std::function<void(QWidget *)> bind;
    };

    const FormDescription &m_definition;
    const TForm::HandlerTable &m_handlers;
    TForm &m_window;
    const TFont m_windowFont;
    std::set<QString> m_usedHandlers;
    std::map<const QWidget *, int> m_lines;
    std::vector<Reference> m_references;
    std::vector<std::function<void(const BuiltWindow &)>> m_settling;
    BuiltControls m_built;
};

}  // namespace

void TForm::apply(const FormDescription &definition, const HandlerTable &handlers)
{
    const TFont windowFont = applyWindow(definition);
    ControlBuilder builder(definition, handlers, *this, windowFont);
    BuiltControls built = builder.build(m_content);
    m_controls = std::move(built.byName);
    m_clientAligned = std::move(built.clientAligned);
    m_tabOrder = std::move(built.tabOrder);
    builder.settle();
    layOutContent();
    // The stored position is in the 96 dpi layout; on a screen that scales
    // the windows it would point elsewhere, so the view starts at the top.
    m_storedScroll = screenRescales() ? 0 : definition.window.value(u"VertScrollPosition").toInt();
    SetVertScrollPosition(m_storedScroll);
    m_scrollWhenBuilt = VertScrollPosition();
}

TFont TForm::applyWindow(const FormDescription &definition)
{
    const Properties &window = definition.window;
    const QString name = window.value(u"Name").toString();
    definition.checkKeys(definition.line, window.keys(), {&windowKeys}, name);
    setObjectName(name);
    m_className = window.value(u"Class").toString();
    setWindowTitle(window.value(u"Caption").toString());
    const TFont font = fontOf(definition, {definition.line, window}, TFont{}, name);
    setFont(toQFont(font));
    m_autoScroll = window.value(u"AutoScroll").toBool(true);
    m_centreOnScreen = window.value(u"Position").toString("Designed") == QLatin1String("ScreenCenter");

    // Outer sizes are laid out for a frame of 8 by 34 pixels.
    const QSize client(window.value(u"ClientWidth").toInt(window.value(u"Width").toInt() - 8),
                       window.value(u"ClientHeight").toInt(window.value(u"Height").toInt() - 34));
    const QString border = window.value(u"BorderStyle").toString("Sizeable");
    if (border == QLatin1String("Dialog")) {
        m_borderStyle = bsDialog;
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        setFixedSize(client);
        QPixmap none(16, 16);
        none.fill(Qt::transparent);
        setWindowIcon(QIcon(none));
    } else if (border == QLatin1String("Sizeable")) {
        setWindowFlags(Qt::Window);
    } else {
        definition.fail(definition.line, QStringLiteral("unknown BorderStyle %1").arg(border), name);
    }
    move(window.value(u"Left").toInt(), window.value(u"Top").toInt());
    resize(client);
    return font;
}

}  // namespace vcl
