#include "app/settings.h"
#include "app/srfform.h"
#include "app/vekoraldmform.h"
#include "scriptedhook.h"
#include "startup.h"
#include "testshop.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

int visibleWindows()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) ++n;
    return n;
}

} // namespace

TEST(Startup, OpensTheDatabaseAndCreatesTheWindows)
{
    TestShop shop(false);
    ScriptedHook hook;
    ASSERT_EQ(startup::prepare(), 0);
    EXPECT_TRUE(hook.messages.empty());
    ASSERT_NE(vekoralDMForm, nullptr);
    EXPECT_TRUE(vekoralDMForm->mainADOC->isOpen());
    EXPECT_NE(srfForm, nullptr);
    startup::teardown();
}

TEST(Startup, WrongPasswordMissingOrDamagedFileEndWithTheDatabaseTextAndCode1)
{
    struct Case {
        const char* what;
        void (*spoil)(TestShop&);
    };
    const Case cases[] = {
        {"wrong password", [](TestShop&) { app::writeDatabasePassword("wrongwrong12"); }},
        {"missing file", [](TestShop& s) { QFile::remove(s.databasePath()); }},
        {"damaged file", [](TestShop& s) {
             QFile f(s.databasePath());
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(QByteArray(8192, 'x'));
         }},
        {"missing password setting", [](TestShop&) { QFile::remove(app::databasePasswordPath()); }},
    };
    for (const Case& c : cases) {
        TestShop shop(false);
        c.spoil(shop);
        ScriptedHook hook;
        EXPECT_EQ(startup::prepare(), 1) << c.what;
        ASSERT_EQ(hook.messages.size(), 1u) << c.what;
        EXPECT_EQ(hook.messages[0].icon, ui::Icon::Error);
        EXPECT_EQ(hook.messages[0].title, "提示信息");
        EXPECT_FALSE(hook.messages[0].text.isEmpty());
        EXPECT_FALSE(hook.messages[0].text.contains(TestShop::DatabasePassword));
        // No window is left, the start-up picture included.
        EXPECT_EQ(srfForm, nullptr);
        EXPECT_EQ(vekoralDMForm, nullptr);
        EXPECT_EQ(visibleWindows(), 0) << c.what;
        EXPECT_TRUE(QFileInfo::exists(shop.databasePath()) || QString(c.what) == "missing file");
    }
}

TEST(Startup, DatabasePasswordFileIsReadableByItsOwnerOnly)
{
    TestShop shop(false);
    const auto perms = QFile::permissions(app::databasePasswordPath());
    EXPECT_TRUE(perms & QFile::ReadOwner);
    EXPECT_FALSE(perms & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther));
    EXPECT_EQ(app::readDatabasePassword(), TestShop::DatabasePassword);
}

TEST(InputMethod, TheFixedListHolds150ControlsOn68Windows)
{
    const auto& list = app::inputMethodControls();
    EXPECT_EQ(list.size(), 150);
    QSet<QString> windows;
    int memos = 0;
    for (const auto& [w, c] : list) {
        windows.insert(w);
        if (c.startsWith("Memo")) ++memos;
    }
    EXPECT_EQ(windows.size(), 68);
    EXPECT_EQ(memos, 9);
}

TEST(InputMethod, DialogWritesTheTrimmedChoiceOrEmptyAndCancelWritesNothing)
{
    TestShop shop;
    ScriptedHook hook;
    TsrfForm dialog;
    dialog.ComboBox1->clear();
    dialog.ComboBox1->addItems({" pinyin ", "wubi"});

    dialog.ComboBox1->setCurrentIndex(-1);
    hook.onModal<TsrfForm>([](TsrfForm* d) { d->BitBtn2->click(); });
    dialog.showModal();
    EXPECT_FALSE(QFileInfo::exists(app::settingsFilePath()));

    hook.onModal<TsrfForm>([](TsrfForm* d) { d->BitBtn1->click(); });
    dialog.showModal();
    EXPECT_EQ(app::readSetting("Input", "unset"), "");

    dialog.ComboBox1->setCurrentIndex(0);
    dialog.showModal();
    EXPECT_EQ(app::readSetting("Input"), "pinyin");
    QSettings raw(app::settingsFilePath(), QSettings::IniFormat);
    EXPECT_EQ(raw.childGroups(), QStringList{"vekoral"});
}

TEST(InputMethod, StartupAppliesTheSettingToTheListedControls)
{
    TestShop shop(false);
    ScriptedHook hook;
    app::writeSetting("Input", "pinyin");
    ASSERT_EQ(startup::prepare(), 0);
    // Every listed control of the windows built so far carries the name.
    int applied = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const QString cls = QString::fromLatin1(w->metaObject()->className());
        for (const auto& [window, control] : app::inputMethodControls()) {
            if (window != cls) continue;
            QWidget* c = w->findChild<QWidget*>(control);
            ASSERT_NE(c, nullptr) << window.toStdString() << "." << control.toStdString();
            EXPECT_EQ(c->property("imeName").toString(), "pinyin");
            ++applied;
        }
    }
    startup::teardown();
    SUCCEED() << applied << " controls";
}
