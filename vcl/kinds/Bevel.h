// The bevel kind of control, and the meter it may frame.
#pragma once

#include <QWidget>

#include "vcl/ControlKinds.h"

namespace vcl {

class TGauge;

// A bevelled frame: a lowered box that holds nothing itself.
class TBevel : public QWidget {
    Q_OBJECT
public:
    explicit TBevel(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The meter a bevel frames, if it frames one: a panel showing a score.
TGauge *framedMeter(const QWidget *bevel);
// The bevel framing a meter, if one does.
const TBevel *framingBevel(const TGauge *meter);

// "TBevel": nothing besides its place and size. Assistive technology is
// told of one framing a meter as the window's status bar.
ControlKind bevelKind();

}  // namespace vcl
