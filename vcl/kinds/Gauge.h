// The score meter: a horizontal bar with its percentage written across it.
#pragma once

#include <QWidget>

#include "vcl/ControlKinds.h"
#include "vcl/Fonts.h"

namespace vcl {

class TGauge : public QWidget {
    Q_OBJECT
public:
    explicit TGauge(QWidget *parent);

    int Progress() const { return m_progress; }
    // Stores the value clamped into 0 to 100, the percentage shown; the
    // meter is painted again when it changes.
    void SetProgress(int value);
    int Percent() const { return m_progress; }
    void SetFont(const TFont &font);

    // The meter as it is painted: the same picture that goes on screen.
    QImage render() const;

signals:
    // Whoever set it: the window that shows a score follows the meter.
    void progressChanged(int progress);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_progress = 0;
};

// "TGauge": Progress, Font. Assistive technology is told of it as a
// progress bar named by the label that stands for it.
ControlKind gaugeKind();

}  // namespace vcl
