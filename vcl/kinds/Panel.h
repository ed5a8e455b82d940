// The panel kind of control, which holds controls of its own.
#pragma once

#include <QWidget>

#include "vcl/ControlKinds.h"

namespace vcl {

// A panel filled with the button face, with an outer and an inner bevel;
// it holds controls of its own and takes no focus.
class TPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPanel(QWidget *parent);

    enum class Bevel { None, Lowered, Raised };
    void SetBevels(Bevel outer, Bevel inner);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Bevel m_outer = Bevel::Raised;
    Bevel m_inner = Bevel::None;
};

// "TPanel": BevelOuter, BevelInner (None, Lowered or Raised), TabOrder and
// the Controls it holds; assistive technology is told of it as the toolkit
// tells of any widget.
ControlKind panelKind();

}  // namespace vcl
