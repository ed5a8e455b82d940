// The application object: creates the windows at start-up, owns them,
// runs the event loop and every nested modal loop, and ends the program.
#pragma once

#include <QApplication>
#include <QPointer>

#include <memory>
#include <vector>

#include "Form.h"

class QDialog;
class QEventLoop;

namespace vcl {

class TApplication : public QObject {
    Q_OBJECT
public:
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    // Sets up the look, the built-in fonts and the program icon.
    void Initialize();

    // Builds a window from its definition, hidden, and stores it in its
    // window reference. The first window created is the main window.
    template <class Form>
    void CreateForm(Form *&reference)
    {
        auto form = std::make_unique<Form>();
        reference = form.get();
        adopt(std::move(form));
    }

    // A window with no code of its own: built from the definition of its
    // unit alone (":/forms/<unit>.json"), with no click handlers.
    void CreateForm(TForm *&reference, const QString &unit)
    {
        auto form = std::make_unique<TForm>(QStringLiteral(":/forms/%1.json").arg(unit), TForm::HandlerTable{});
        reference = form.get();
        adopt(std::move(form));
    }

    // Shows the main window and runs the event loop until the program is
    // told to end.
    void Run();

    // Ends the program: the event loop and every open modal loop end,
    // innermost first.
    void Terminate();
    bool Terminated() const { return m_terminated; }

    TForm *MainForm() const { return m_forms.empty() ? nullptr : m_forms.front().get(); }
    std::vector<TForm *> Forms() const;

    // Runs an event loop, the main one or a modal window's, until it exits
    // or the program ends.
    void RunModalLoop(QEventLoop &loop);

    // Shows a platform dialog (a message box) modally and waits until it is
    // closed.
    void RunModal(QDialog &dialog);

    // Shows an error that escaped an event handler in the standard error
    // box, titled with the program's title; the program goes on.
    void handleException(const std::exception &error);

private:
    void adopt(std::unique_ptr<TForm> form);

    std::unique_ptr<QApplication> m_qt;
    std::vector<std::unique_ptr<TForm>> m_forms;  // in creation order
    std::vector<QEventLoop *> m_loops;            // innermost last
    // The executable's name cut before its first full stop, all but the
    // first letter in lower case: the error box's title.
    QString m_title;
    bool m_terminated = false;
};

// The one application object of the program.
extern TApplication *Application;

QString titleFromExecutable(const QString &executablePath);

// Everything one modal showing changes around the window, for as long as it
// lasts: every other visible, enabled window is disabled and remembered.
// Afterwards the window is hidden, those windows enabled again and the
// window that was active before reactivated, even when an error escapes the
// modal loop.
class ModalShowing {
public:
    explicit ModalShowing(QWidget &window);
    ~ModalShowing();
    ModalShowing(const ModalShowing &) = delete;
    ModalShowing &operator=(const ModalShowing &) = delete;

private:
    QWidget &m_window;
    std::vector<QPointer<TForm>> m_disabled;
    QPointer<QWidget> m_previouslyActive;
};

}  // namespace vcl
