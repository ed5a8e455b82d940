// What assistive technology (a screen reader, through the platform's
// accessibility bridge) is told about our windows and controls: their roles,
// names, values and relations, every text in the words a teacher would say
// it, and that a window under a modal one takes no actions from it either.
// None of it changes what the windows show.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace vcl {

// Makes the accessible descriptions of our classes the ones the bridge asks
// for, and holds back the focus of a control until it is settled; called
// once the application object exists.
void installAccessibility();

// Whether `widget` lies in a window disabled while another one is modal.
bool inDisabledWindow(const QWidget *widget);

// How a text shown on the screen is to be spoken, in the program's
// language: given by the program once at start-up, before any window is
// built. The window layer knows no language of its own.
using SpokenForm = std::function<QString(const QString &visible)>;
void setSpokenForm(SpokenForm spoken);

// A text shown on the screen as it is to be spoken, by the form given;
// as it is shown while none is.
QString spokenText(const QString &visible);

// Sentences one after another, each closed by a full stop unless it has
// its own mark; a screen reader pauses there without naming the mark.
// Empty parts are left out.
QString joinSentences(const QStringList &parts);

}  // namespace vcl
