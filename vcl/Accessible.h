// What assistive technology (a screen reader, through the platform's
// accessibility bridge) is told about our windows and controls: their roles,
// names, values and relations, and that a window under a modal one takes no
// actions from it either.
#pragma once

class QWidget;

namespace vcl {

// Makes the accessible descriptions of our classes the ones the bridge asks
// for; called once the application object exists.
void InstallAccessibility();

// Whether `widget` lies in a window disabled while another one is modal.
bool InDisabledWindow(const QWidget *widget);

}  // namespace vcl
