/*
 * Makes and frees the program's windows from functions registered under their class names. Two
 * lists shared by the functions here hold the state: the table of registrations, and the names of
 * the classes made so far. Creation walks the fixed order and looks each name up in the table, so
 * the order of registering does not matter; freeing walks the made names backwards. Registrations
 * must come before the creating call that needs them, and creation may be split over several
 * calls, each resuming where the made names leave off.
 */
#include "app/windowregistry.h"

#include <QHash>

#include <stdexcept>
#include <vector>

namespace app {

// A name's place here decides when its window is made and, reversed, when it is freed. It must
// equal the class name given to registerWindowClass letter for letter, or createRegisteredWindows
// raises for that class.
const QStringList& windowOrder()
{
    static const QStringList order = {
    "TLoginForm", "TmainForm", "TuserinfoForm", "TchangemmForm", "TreloginForm", "TxtjsForm", "TbqxxForm",
    "TczszForm", "TgzrysingleForm", "TbackupForm", "TrestoreForm", "TselctdirectoryForm", "TsjysForm",
    "TsjqlForm", "TysgcForm", "TspxxszForm", "TspxxszsForm", "TspxxszreportForm", "TeditlbForm", "TspjbxxForm",
    "TwffkreportForm", "TwffkForm", "TspsjlbForm", "TspsjxgForm", "TckszForm", "TckszsForm", "TckcxForm",
    "TckszreportForm", "TghsszsForm", "TghsszForm", "TghsszreportForm", "TghscxForm", "TygszForm", "TygszsForm",
    "TygcxForm", "TygszreportForm", "TcgjhForm", "TxzghsForm", "TcgjhzjspForm", "TcgjhxgspForm", "TbcxwForm",
    "TceclForm", "TcgjhreportForm", "TwlzwghsreportForm", "ThykszForm", "TczkdjForm", "TyhfsForm",
    "TjfspszForm", "TdhspszForm", "ThyglForm", "ThyxxForm", "TdqtxszForm", "ThymmForm", "ThyxfForm",
    "ThykxxForm", "ThykzzForm", "ThyhkForm", "ThyqktjreportForm", "ThycztjreportForm", "TsjtxForm", "TtxnrForm",
    "TtxnrglForm", "TdqtxreportForm", "TcgthForm", "TcgthzjspForm", "TcgthxgspForm", "TcgdjcxForm",
    "TcgthgjcxForm", "TcgjhhzreportForm", "TcgjhmxreportForm", "TwlzwghsForm", "TwlzwghsgjcxForm",
    "TghscwreportForm", "TkcdbForm", "TlltlreportForm", "TcfkbForm", "TcfkbreportForm", "TcfkbcxForm",
    "TbsbyxgspForm", "TbsbyzjspForm", "TbsbyForm", "TbsbyreportForm", "TxzhyForm", "TspxsForm", "TspxszjspForm",
    "TspxsxgspForm", "TwlzwkhreportForm", "TspxsreportForm", "TqtxsForm", "TgkthForm", "TgkthgjcxForm",
    "TgkthxgspForm", "TgkthzjspForm", "TxsdjcxForm", "TjthckForm", "TjhckzjspForm", "TjthckxgspForm",
    "TjthckreportForm", "TthckzjspForm", "TdqkccxForm", "TspbdtjreportForm", "TkcbdmxForm", "TkcbdreportForm",
    "TkcbjreportForm", "TkcbjForm", "TkcbjxgspForm", "TyyfxreportForm", "TyyfxarreportForm",
    "TyyfxayreportForm", "TywycgtjForm", "TywycgmxreportForm", "TywycgdjreportForm", "TywycgcxForm",
    "TywyxstjForm", "TywyxsdjreportForm", "TywyxscxForm", "TywyyjreportForm", "TxsdjmxreportForm",
    "TxsspphForm", "TxsspphreportForm", "TxskhphreportForm", "TspcgtjForm", "TgysglForm", "TlxjlForm",
    "TywyglForm", "TxzygForm", "TywyrzForm", "TxzdhspForm", "TxsyyfxForm", "ThyxfqkreportForm", "TpfhyzwForm",
    "TzjxfForm", "TxjjzForm", "TlhjzForm", "ThyqgForm", "TjzdreportForm", "TmrtxForm", "TcwzhglForm",
    "TsrszForm", "TfyxmForm", "TfyszForm", "TfysrreportForm", "TqcjzForm", "TxjyhszForm", "TzczjForm",
    "TzcjsForm", "TzcqcForm", "TfysrmxreportForm", "TfysrhzreportForm", "TxjyhmxreportForm",
    "TxjyhhzreportForm", "TyhzzForm", "TgdzcmxreportForm", "TysyfmxreportForm", "TysyfhzreportForm",
    "TjyqkreportForm", "TzcfzreportForm", "TxgjjForm", "TsjdrForm", "TkhjhxgspForm", "TkhjhzjspForm",
    "TsppdForm", "TpdspslForm", "TkcpdreportForm", "TpypkreportForm", "TpypkForm", "TlspdcxreportForm",
    "TlspdcxForm", "TcfkbzjspForm", "TcfkbxgspForm", "TywyyjmxreportForm", "TjkForm", "TckForm", "TphotoForm",
    "TghsthmxreportForm", "TghsthhzreportForm", "TxsdhzreportForm", "TywycghzreportForm", "TywyxshzreportForm",
    "ThyczdjreportForm", "TsptmxxForm", "TsptmszForm", "TspjbxxsForm", "TfsdxForm", "TzdjfhyForm",
    "TdrspxxForm", "TsrfForm",
    };
    return order;
}

namespace {

struct WindowClass {
    std::function<void()> create;
    std::function<void()> destroy;
};

// A static inside the function is built on first use, so a registration made while other globals
// are still being set up finds the table ready.
QHash<QString, WindowClass>& registered()
{
    static QHash<QString, WindowClass> table;
    return table;
}

// The classes made, newest last.
std::vector<QString>& made()
{
    static std::vector<QString> list;
    return list;
}

} // namespace

void registerWindowClass(const QString& className, std::function<void()> create, std::function<void()> destroy)
{
    // Replacing a class whose window is already made does not make it again: its name stays in
    // made(), so only the new destroy function will run.
    registered().insert(className, {std::move(create), std::move(destroy)});
}

void createRegisteredWindows(const QString& through, const std::function<void()>& afterEach)
{
    // The whole table is checked before anything is made, so an unknown class raises with no
    // window created by this call.
    for (auto it = registered().cbegin(); it != registered().cend(); ++it)
        if (!windowOrder().contains(it.key()))
            throw std::logic_error("window class missing from the creation order: " + it.key().toStdString());
    for (const QString& name : windowOrder()) {
        auto it = registered().constFind(name);
        // A class not registered is not built yet.
        if (it != registered().constEnd() && std::find(made().begin(), made().end(), name) == made().end()) {
            it->create();
            // Noted only after create returned: a create that throws leaves the name out, so a
            // later call tries it again and the freeing passes over it.
            made().push_back(name);
            if (afterEach) afterEach();
        }
        // Tested for each name, made or not, so the walk stops at `through` even when that class
        // is unregistered or already there. After a first call through "TLoginForm", a second call
        // with no name skips that window and goes on from "TmainForm". An empty name matches
        // nothing and the walk runs to the end.
        if (name == through) break;
    }
}

void destroyRegisteredWindows()
{
    while (!made().empty()) {
        auto it = registered().constFind(made().back());
        if (it != registered().constEnd()) it->destroy();
        made().pop_back();
    }
    // After this the classes must be registered again before windows can be made anew.
    registered().clear();
}

} // namespace app
