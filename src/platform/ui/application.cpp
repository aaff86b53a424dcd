/*
 * Gives the application a proxy style that changes only the password mask, and installs Qt's
 * Chinese translations. Events then pass through notify(), which turns a DbError or a
 * std::exception thrown by a handler into an error box and reports the event as not handled.
 */
#include "platform/ui/application.h"

#include "platform/db/dberror.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QTranslator>

namespace ui {

namespace {

// The platform's look, with password boxes showing "*" for each character typed.
class ShopStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter) return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

bool loadQtTranslations(QCoreApplication& app)
{
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* qt = new QTranslator(&app);
    // The parts are joined to a name such as qtbase_zh_CN, with shorter names such as qtbase_zh
    // tried after it.
    if (!qt->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        delete qt;
        return false;
    }
    app.installTranslator(qt);
    return true;
}

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setStyle(new ShopStyle);
    // Without the translations the dialogs stay English; the program still runs.
    loadQtTranslations(*this);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    // DbError is caught first to get its own box; exceptions of other types than these two still
    // pass through.
    try {
        return QApplication::notify(receiver, event);
    } catch (const db::DbError& e) {
        showDbError(e);
    } catch (const std::exception& e) {
        showError(QString::fromUtf8(e.what()));
    }
    return false;
}

} // namespace ui
