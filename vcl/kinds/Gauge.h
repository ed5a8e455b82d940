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

    // The bounds of the score, 0 and 100 until set. A lower bound above
    // the upper one, or the other way round, is refused; the progress is
    // brought inside the new bounds.
    int MinValue() const { return m_minValue; }
    int MaxValue() const { return m_maxValue; }
    void SetMinValue(int value);
    void SetMaxValue(int value);

    int Progress() const { return m_progress; }
    // Stores the value clamped into the bounds; the meter is painted again
    // and assistive technology told when it changes.
    void SetProgress(int value);
    // How far the progress lies from the lower bound to the upper one, in
    // whole hundredths rounded towards zero: what the meter shows; 0 where
    // the bounds are one.
    int Percent() const;
    void SetFont(const TFont &font);

    // The meter as it is painted: the same picture that goes on screen.
    QImage render() const;

signals:
    // Whoever set it: the window that shows a score follows the meter.
    void progressChanged(int progress);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Stores `progress` as it is and tells of the change, if any.
    void storeProgress(int progress);

    int m_minValue = 0;
    int m_maxValue = 100;
    int m_progress = 0;
};

// What a meter says when read out: its label, then its percentage, both in
// their spoken form.
QString spokenReading(const TGauge &meter);

// "TGauge": Progress, Font. Assistive technology is told of it as a
// progress bar named by the label that stands for it.
ControlKind gaugeKind();

}  // namespace vcl
