// The application object: creates the windows at start-up, owns them,
// runs the event loop and every nested modal loop, and ends the program.
#pragma once

#include <QApplication>

#include <functional>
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

    // Shows `window` modally over the others and runs its loop until
    // endModal(window) or the program ends: every other window of ours that
    // is visible and enabled is disabled, then `show` shows the window.
    // Afterwards the window is hidden, those windows enabled again and the
    // window active before reactivated, even when an error escapes the loop.
    // Returns false where the loop ended with the program.
    bool showModal(QWidget &window, const std::function<void()> &show);
    // Ends the loop of `window`'s modal showing, if it is shown modally.
    void endModal(const QWidget &window);
    // Whether `window` is shown modally, from before it is shown until it
    // has been hidden and the others enabled again.
    bool isModal(const QWidget &window) const;

    // Shows a platform dialog (a message box) modally and waits until it is
    // closed.
    void RunModal(QDialog &dialog);

    // Shows an error that escaped an event handler in the standard error
    // box, titled with the program's title; the program goes on.
    void handleException(const std::exception &error);

private:
    class ModalShowing;
    // A loop running: the main one, or a window's shown modally.
    struct RunningLoop {
        const QWidget *modalWindow;  // none for the main loop
        QEventLoop *loop;            // none once it has ended
    };

    void adopt(std::unique_ptr<TForm> form);
    void runLoop(QEventLoop &loop);

    std::unique_ptr<QApplication> m_qt;
    std::vector<std::unique_ptr<TForm>> m_forms;  // in creation order
    std::vector<RunningLoop> m_loops;             // innermost last
    // The executable's name cut before its first full stop, all but the
    // first letter in lower case: the error box's title.
    QString m_title;
    bool m_terminated = false;
};

// The one application object of the program.
extern TApplication *Application;

QString titleFromExecutable(const QString &executablePath);

}  // namespace vcl
