// The bevel kind of control, and the meter it may frame.
#pragma once

#include <QPointer>
#include <QWidget>

#include "vcl/ControlKinds.h"

namespace vcl {

class TGauge;

// A bevelled frame: a lowered box that holds nothing itself.
class TBevel : public QWidget {
    Q_OBJECT
public:
    explicit TBevel(QWidget *parent);

    // The meter it frames, as its definition says (a score panel), which
    // assistive technology is told it holds; wherever either of them lies.
    QPointer<TGauge> Holds;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The bevel that holds `meter`, if one does.
const TBevel *framingBevel(const TGauge *meter);

// "TBevel": Holds, the meter it frames, if any. Assistive technology is
// told of one holding a meter as the window's status bar.
ControlKind bevelKind();

}  // namespace vcl
