// A window applying its definition to itself: its own settings, then its
// controls, each made and checked by the kind that its description names.
#include <QIcon>
#include <QPixmap>

#include <algorithm>
#include <functional>
#include <set>

#include "ControlKinds.h"
#include "Form.h"

namespace vcl {
namespace {

using enum ValueType;

// The window's own settings. Its Class is "T" and its Name, its Unit the
// definition's file name without ".json".
const Keys windowKeys = {
    {"Class", Text},          {"Name", Text},
    {"Unit", Text},           {"Caption", Text},
    {"Left", Integer},        {"Top", Integer},
    {"Width", Integer},       {"Height", Integer},
    {"ClientWidth", Integer}, {"ClientHeight", Integer},
    {"BorderStyle", Text},    {"Position", Text},
    {"AutoScroll", Flag},     {"VertScrollPosition", Integer},
    {"Font", Font},
};

// Properties every control may carry; each kind declares its own.
const Keys commonKeys = {{"Name", Text}, {"Kind", Text}, {"Left", Integer}, {"Top", Integer}, {"Width", Integer}, {"Height", Integer}};

// A window's names follow its definition's: the class is "T" and the
// window's name, the unit is the file's name, so that a definition copied
// for a new window and not renamed throughout is refused.
void checkWindowNames(const FormDescription &definition)
{
    const Properties &window = definition.window;
    const QString name = window.text(u"Name");
    // Tested first, because the expected class is built from the name and the later errors give it
    // as their owner.
    if (name.isEmpty())
        definition.fail(definition.line, QStringLiteral("a window without a Name"));
    const QString className = QStringLiteral("T") + name;
    if (window.text(u"Class") != className)
        definition.fail(window.line(u"Class", definition.line),
                        QStringLiteral("Class must be \"%1\", T and the window's Name").arg(className), name);
    // A window named About in About.json must carry the Class TAbout and the Unit About. The file
    // name needs not match the window's name; only Unit is held against it.
    QString unit = definition.fileName;
    if (unit.endsWith(QLatin1String(".json")))
        unit.chop(5);
    if (window.text(u"Unit") != unit)
        definition.fail(window.line(u"Unit", definition.line),
                        QStringLiteral("Unit must be \"%1\", the definition's file name without .json").arg(unit), name);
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

    // Runs once for a builder, since the result is moved out at the end. Every control is made
    // first; only then can it be told which handlers went unused and which named controls exist.
    BuiltControls build(QWidget *content)
    {
        createControls(m_definition.controls, content);
        // A handler counts as used once handlerNamed has looked it up. One left over belongs to no
        // entry, so the error has no better line than the first.
        for (const auto &[name, handler] : m_handlers)
            if (!m_usedHandlers.count(name))
                m_definition.fail(1, QStringLiteral("handler %1 is bound to no control").arg(name));
        // Looked up only now, so an entry may name a control that the definition lists after it or
        // holds in another panel.
        for (const Reference &reference : m_references) {
            const auto found = m_built.byName.find(reference.entry.properties.text(reference.key));
            // cast gives null for a widget of another class. A reference that no kind has narrowed
            // with bindTo asks for a QWidget, which every control is.
            if (found == m_built.byName.end() || !reference.type->cast(found->second))
                fail(reference.entry, QStringLiteral("%1 names no %2 of the window").arg(reference.key, reference.what));
            if (reference.bind)
                reference.bind(found->second);
        }
        return std::move(m_built);
    }

    // Once the window holds what build() gave it.
    void settle() const
    {
        // Runs the functions in the order the kinds handed them in. m_lines is still filled here,
        // though m_built has been moved out, so they can report a control's line through fail.
        for (const auto &settle : m_settling)
            settle(*this);
    }

    TForm &window() const override { return m_window; }

    [[noreturn]] void fail(const QWidget *control, const QString &problem) const override
    {
        // Works for controls that createControl has entered in m_lines; at throws
        // std::out_of_range for any other widget.
        m_definition.fail(m_lines.at(control), problem, control->objectName());
    }

private:
    // One entry being made by its kind, with what the builder offers it.
    class Entry : public ControlBuild {
    public:
        Entry(ControlBuilder &builder, const ControlDescription &entry) : m_builder(builder), m_entry(entry) {}

        const ControlDescription &entry() const override { return m_entry; }
        TForm &window() const override { return m_builder.m_window; }
        TFont font() const override { return m_entry.properties.font(u"Font", m_builder.m_windowFont); }
        TNotifyEvent handler(const QString &name) const override { return m_builder.handlerNamed(name, m_entry); }
        void alignToClient(QWidget *control) const override { m_builder.m_built.clientAligned.push_back(control); }

        void place(QWidget *control, bool sized) const override
        {
            const Properties &properties = m_entry.properties;
            // With sized false the control keeps the size it has: Width and Height are neither
            // required nor applied here.
            if (sized && !(properties.contains(u"Width") && properties.contains(u"Height")))
                fail(QStringLiteral("Width and Height are required"));
            control->move(properties.integer(u"Left"), properties.integer(u"Top"));
            if (sized)
                control->resize(properties.integer(u"Width"), properties.integer(u"Height"));
        }

        // Narrows the reference that checkReferences recorded for this entry and key, and adds
        // what to do with the control found. Nothing is looked up yet: bind runs from build(),
        // when all controls exist. An entry without the key is left alone, so the property is
        // optional.
        void bindTo(QStringView key, const QMetaObject &type, const QString &what, std::function<void(QWidget *)> bind) const override
        {
            if (!m_entry.properties.contains(key))
                return;
            for (Reference &reference : m_builder.m_references) {
                // Entries are told apart by address, which works because the references point into
                // the one definition that outlives the builder.
                if (&reference.entry == &m_entry && reference.key == key) {
                    reference.type = &type;
                    reference.what = what;
                    reference.bind = std::move(bind);
                    return;
                }
            }
            // Reached when the entry carries the key but the kind's table does not declare it as a
            // Control, so no reference was recorded.
            fail(QStringLiteral("%1 is not declared to name a control").arg(key));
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
        // A list for this level alone, so TabOrder numbers must differ among the controls of one
        // parent but may repeat in another panel.
        std::vector<std::pair<int, QWidget *>> tabbed;
        for (const ControlDescription &control : controls)
            createControl(control, parent, tabbed);
        bindTabOrder(std::move(tabbed));
    }

    // Everything that can be checked from the description is checked before make is called, so a
    // kind meets only declared keys with values of the declared type.
    void createControl(const ControlDescription &control, QWidget *parent, std::vector<std::pair<int, QWidget *>> &tabbed)
    {
        const QString name = control.name();
        const Properties &properties = control.properties;
        const ControlKind *kind = kindNamed(control.kind());
        if (name.isEmpty())
            fail(control, QStringLiteral("a control without a Name"));
        if (!kind)
            fail(control, QStringLiteral("unknown control kind \"%1\"").arg(control.kind()));
        // byName spans the whole window, so a name may not be repeated inside a panel either.
        if (m_built.byName.count(name))
            fail(control, QStringLiteral("a second control named %1").arg(name));
        m_definition.checkProperties(control.line, properties, {&commonKeys, &kind->keys}, name);
        // Nested controls are kept apart from the properties, so checkProperties does not judge
        // them; the kind must declare Controls with that type to hold any.
        if (const auto holds = kind->keys.find("Controls"); control.controls && (holds == kind->keys.end() || holds->second != Controls))
            fail(control, QStringLiteral("unknown property \"Controls\""));
        // Must come before make, as bindTo searches the references recorded here.
        checkReferences(control, *kind);

        QWidget *widget = kind->make(Entry(*this, control), parent);
        widget->setObjectName(name);
        m_built.byName[name] = widget;
        // Entered only after make returns, so during make a kind reports problems through its
        // Entry, which knows the line from the description.
        m_lines[widget] = control.line;

        // A control that takes no focus may still carry a TabOrder, as a panel does; one that
        // takes it may not go without.
        if (properties.contains(u"TabOrder"))
            tabbed.emplace_back(properties.integer(u"TabOrder"), widget);
        else if (widget->focusPolicy() != Qt::NoFocus)
            fail(control, QStringLiteral("a control that takes the focus needs a TabOrder"));
        // The widget has to exist first, as it becomes the parent of the controls made here.
        if (control.controls)
            createControls(*control.controls, widget);
    }

    void bindTabOrder(std::vector<std::pair<int, QWidget *>> tabbed)
    {
        std::sort(tabbed.begin(), tabbed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        // Sorting has put equal numbers side by side, so comparing neighbours finds every repeat:
        // 2, 0, 2 becomes 0, 2, 2 and fails at the last. Gaps such as 0, 5, 9 are accepted.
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

    // The handlers the entry names exist; the controls it names are looked
    // for once every control does.
    void checkReferences(const ControlDescription &control, const ControlKind &kind)
    {
        // Only the kind's own table is walked, as commonKeys declares neither handlers nor
        // controls.
        for (const auto &[key, type] : kind.keys) {
            if (!control.properties.contains(key))
                continue;
            // The handler returned is dropped: the call refuses an unknown name and marks a known
            // one as used, even if the kind never asks for it.
            if (type == Handler)
                handlerNamed(control.properties.text(key), control);
            else if (type == Control)
                m_references.push_back({control, key, &QWidget::staticMetaObject, QStringLiteral("control"), {}});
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

    // A control an entry names by `key`, to be found (and bound, where the
    // kind asks for it) once every control exists.
    struct Reference {
        // Refers to the description inside the definition, so the definition must stay in place
        // until build() has resolved the references.
        const ControlDescription &entry;
        QString key;
        const QMetaObject *type = &QWidget::staticMetaObject;  // what it must be
        QString what = QStringLiteral("control");
        // Empty unless the kind called bindTo; the control named must exist all the same.
        std::function<void(QWidget *)> bind;
    };

    const FormDescription &m_definition;
    const TForm::HandlerTable &m_handlers;
    TForm &m_window;
    const TFont m_windowFont;
    std::set<QString> m_usedHandlers;
    // The definition line of each control made, for errors found when only the widget is at hand.
    std::map<const QWidget *, int> m_lines;
    std::vector<Reference> m_references;
    std::vector<std::function<void(const BuiltWindow &)>> m_settling;
    BuiltControls m_built;
};

}  // namespace

void TForm::apply(const FormDescription &definition, const HandlerTable &handlers)
{
    // Comes first, as the controls fall back on the window's font where they name none of their
    // own.
    const TFont windowFont = applyWindow(definition);
    ControlBuilder builder(definition, handlers, *this, windowFont);
    BuiltControls built = builder.build(m_content);
    m_controls = std::move(built.byName);
    m_clientAligned = std::move(built.clientAligned);
    m_tabOrder = std::move(built.tabOrder);
    // After the three moves, so the functions find the window's controls and tab order filled, and
    // before the layout, so that it counts what they change.
    builder.settle();
    layOutContent();
    // The stored position is in the 96 dpi layout; on a screen that scales
    // the windows it would point elsewhere, so the view starts at the top.
    m_storedScroll = screenRescales() ? 0 : definition.window.integer(u"VertScrollPosition");
    // The layout above has set the scroll bar's range, and setValue clamps to it; before that the
    // position would be cut to the old range.
    SetVertScrollPosition(m_storedScroll);
    // Read back because it may have been clamped. With 300 stored and a range of 0 to 200 while
    // labels wait for their width, this is 200; if the view still stands there once they are
    // measured, measureLabels puts it at 300.
    m_scrollWhenBuilt = VertScrollPosition();
}

TFont TForm::applyWindow(const FormDescription &definition)
{
    const Properties &window = definition.window;
    const QString name = window.text(u"Name");
    // Precedes every other use of the settings, so the reads below find known keys with values of
    // the right type. Only the name is read earlier, to be given in the errors.
    definition.checkProperties(definition.line, window, {&windowKeys}, name);
    checkWindowNames(definition);
    setObjectName(name);
    m_className = window.text(u"Class");
    setWindowTitle(window.text(u"Caption"));
    const TFont font = window.font(u"Font", TFont{});
    setFont(toQFont(font));
    m_autoScroll = window.flag(u"AutoScroll", true);
    const QString position = window.text(u"Position", QStringLiteral("Designed"));
    if (position != QLatin1String("Designed") && position != QLatin1String("ScreenCenter"))
        definition.fail(definition.line, QStringLiteral("unknown Position %1").arg(position), name);
    m_centreOnScreen = position == QLatin1String("ScreenCenter");

    // Outer sizes are laid out for a frame of 8 by 34 pixels.
    const QSize client(window.integer(u"ClientWidth", window.integer(u"Width") - 8),
                       window.integer(u"ClientHeight", window.integer(u"Height") - 34));
    const QString border = window.text(u"BorderStyle", QStringLiteral("Sizeable"));
    if (border == QLatin1String("Dialog")) {
        m_borderStyle = bsDialog;
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        // Fixes the client area, not the outer frame: Width 408 and Height 334 without client
        // sizes give 400 by 300.
        setFixedSize(client);
        // A window without an icon of its own takes the application's, so a transparent one is set
        // to show none.
        QPixmap none(16, 16);
        none.fill(Qt::transparent);
        setWindowIcon(QIcon(none));
    } else if (border == QLatin1String("Sizeable")) {
        setWindowFlags(Qt::Window);
    } else {
        definition.fail(definition.line, QStringLiteral("unknown BorderStyle %1").arg(border), name);
    }
    move(window.integer(u"Left"), window.integer(u"Top"));
    resize(client);
    return font;
}

}  // namespace vcl
