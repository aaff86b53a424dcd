#pragma once
// The member's photo enlarged: the picture at its own size, centred over
// the main window.

#include "platform/ui/form.h"

class QLabel;

class TphotoForm : public ui::Form {
    Q_OBJECT
public:
    explicit TphotoForm(QWidget* parent = nullptr);

    QLabel* Image1;

    // Loads the picture, takes its size and places itself over the main
    // window; false when the file is no picture.
    bool showPicture(const QString& path);
};

extern TphotoForm* photoForm;
