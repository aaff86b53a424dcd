#include "startup.h"

#include "dberror.h"
#include "messages.h"
#include "settings.h"
#include "splashform.h"
#include "srfform.h"
#include "vekoraldmform.h"

#include <QApplication>

namespace startup {

namespace {

template <typename T>
void create(T*& instance)
{
    if (!instance) instance = new T();
}

template <typename T>
void destroy(T*& instance)
{
    delete instance;
    instance = nullptr;
}

} // namespace

void createWindows()
{
    create(srfForm);
}

int prepare()
{
    // 1. Title
    QCoreApplication::setApplicationName("vekoral");

    // 2. The start-up picture, owned by no window so it never becomes the main one.
    create(splashForm);
    splashForm->show();
    splashForm->repaint();
    QCoreApplication::processEvents();

    // 3. Data module and the one connection.
    if (!vekoralDMForm) vekoralDMForm = new TvekoralDMForm();
    vekoralDMForm->mainADOC->close();
    try {
        vekoralDMForm->mainADOC->open(app::databasePath(), app::readDatabasePassword());
    } catch (const db::DbError& e) {
        ui::showError(e.message());
        teardown();
        return 1;
    }

    // 4. Every window, once, in order.
    createWindows();

    // 5. The input method of the listed text controls.
    app::ApplyInputMethod(app::readSetting("Input"));
    return 0;
}

void teardown()
{
    destroy(srfForm);
    destroy(splashForm);
    destroy(vekoralDMForm);
}

int run(QApplication& app)
{
    if (int rc = prepare()) return rc;
    int rc = app.exec();
    return rc;
}

} // namespace startup
