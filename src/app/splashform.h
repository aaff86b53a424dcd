#pragma once
// The start-up picture: a borderless 500 × 228 window shown while the
// program starts, freed after a successful login.

#include <QWidget>

class TsplashForm : public QWidget {
    Q_OBJECT
public:
    explicit TsplashForm(QWidget* parent = nullptr);
    // Our own picture of the window's size; starting adds the line that asks to wait.
    static QPixmap picture(bool starting = true);

protected:
    void paintEvent(QPaintEvent* event) override;
};

extern TsplashForm* splashForm;
