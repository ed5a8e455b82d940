// The score meter: a horizontal bar with its percentage written across it.
#pragma once

#include <QWidget>

#include "Fonts.h"

namespace vcl {

class TGauge : public QWidget {
    Q_OBJECT
public:
    explicit TGauge(QWidget *parent);

    int Progress() const { return m_progress; }
    // Stores the value clamped into [MinValue, MaxValue]; the meter is
    // painted again when the shown percentage changes.
    void SetProgress(int value);
    int MinValue() const { return m_minValue; }
    int MaxValue() const { return m_maxValue; }
    int Percent() const;
    void SetFont(const TFont &font);

    // The meter as it is painted: the same picture that goes on screen.
    QImage render() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_minValue = 0;
    int m_maxValue = 100;
    int m_progress = 0;
    TFont m_font;
};

}  // namespace vcl
