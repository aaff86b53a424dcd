#pragma once
// The application object: Qt's own dialogs and menus speak Chinese, password
// boxes mask with "*", and an error that escapes a handler is shown in the
// error box instead of ending the program.

#include <QApplication>

namespace ui {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Loads Qt's Chinese translations (Debian's qt6-translations-l10n); false when they are missing.
bool loadQtTranslations(QCoreApplication& app);

} // namespace ui
