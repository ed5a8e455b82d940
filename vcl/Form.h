// A window built from its definition: a caption, a stored place and size,
// a frame, and controls laid out on a scrollable area.
#pragma once

#include <QAbstractScrollArea>
#include <QPointer>

#include <map>
#include <vector>

#include "Classes.h"
#include "Controls.h"
#include "Definition.h"

namespace vcl {

// How a window's frame is drawn, as its definition says: a dialog box
// keeps its size and is told of as a dialog, whatever size it has.
enum TFormBorderStyle { bsSizeable, bsDialog };

class TForm : public QAbstractScrollArea {
    Q_OBJECT
public:
    using HandlerTable = std::map<QString, TNotifyEvent>;

    // Builds the window from its definition, binding the click handlers
    // named there to `handlers`. Throws EInvalidOperation on a definition
    // that does not fit the layer or the handler table.
    TForm(const FormDescription &definition, const HandlerTable &handlers);
    TForm(const QString &definitionPath, const HandlerTable &handlers);
    ~TForm() override;

    QString Name() const { return objectName(); }
    QString ClassName() const { return m_className; }
    TFormBorderStyle BorderStyle() const { return m_borderStyle; }

    // Shows the window modally and returns its modal result once closed.
    int ShowModal();
    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int result);
    bool Modal() const;

    // Disabled windows take no input from any source, assistive technology
    // included; set while another window is modal.
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    // A control of this window by name; throws if there is none of that kind.
    template <class Control>
    Control *Find(const QString &name) const
    {
        auto *control = qobject_cast<Control *>(findControl(name));
        if (!control)
            throw EInvalidOperation(("no control " + name + " in " + objectName()).toStdString());
        return control;
    }

    // The scrollable area that holds the controls, in content coordinates.
    QWidget *Content() const { return m_content; }
    // Bottom-right corner of the controls that are visible and not aligned
    // to the client area; labels not measured yet are measured first.
    QSize ContentExtent();
    int VertScrollPosition() const;
    void SetVertScrollPosition(int position);
    int HorzScrollPosition() const;
    QSize ClientSize() const;

    // Whether `control` is aligned to the whole client area (a background).
    bool ClientAligned(const QWidget *control) const;

    // The focusable controls in tab order.
    const std::vector<QWidget *> &TabOrder() const { return m_tabOrder; }
    // Gives the focus to the first visible control in tab order, as the
    // window does when it is activated with no control holding it.
    void FocusFirstControl();

protected:
    bool event(QEvent *event) override;
    void setVisible(bool visible) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool focusNextPrevChild(bool next) override;

private:
    void apply(const FormDescription &definition, const HandlerTable &handlers);
    TFont applyWindow(const FormDescription &definition);  // returns the window font
    QWidget *findControl(const QString &name) const;
    QSize extentAsItStands() const;
    void layOutContent();
    void measureLabels();
    void scrollIntoView(QWidget *control);
    void fitOnFirstShowing();
    void centreOnFirstShowing();
    void keepInsideScreen();

    QString m_className;
    TFormBorderStyle m_borderStyle = bsSizeable;
    QWidget *m_content;
    std::map<QString, QWidget *> m_controls;
    std::vector<QWidget *> m_clientAligned;
    std::vector<QWidget *> m_tabOrder;
    bool m_autoScroll = true;
    bool m_centreOnScreen = false;
    bool m_fittedBefore = false;
    bool m_shownBefore = false;
    bool m_enabled = true;
    int m_modalResult = mrNone;
    // The stored view position, and where it stood once built: the layout
    // made with the labels' widths still unknown keeps it unless moved.
    int m_storedScroll = 0;
    int m_scrollWhenBuilt = 0;
};

}  // namespace vcl
