/*
 * Lets the user choose an input method and passes a chosen name to a fixed set of text controls.
 * The dialog's save only stores the name under "Input" in the settings; it does not touch the
 * controls. ApplyInputMethod does that: it goes through the pairs of inputMethodControls, looks up
 * each window by class name and each control by object name, and skips what it does not find.
 * Windows therefore have to be created before it runs.
 */
#include "app/srfform.h"

#include "app/settings.h"
#include "platform/ime/inputmethods.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TsrfForm* srfForm = nullptr;

TsrfForm::TsrfForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("设置输入法"), parent)
{
    setObjectName("srfForm");
    body()->insertWidget(0, new QLabel(QStringLiteral("请选择输入法："), this));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setEditable(false);
    ComboBox1->addItems(ime::installedInputMethods());
    // Nothing is selected at the start, so the dialog does not show which method is stored now.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setMinimumWidth(240);
    addRow(QString(), ComboBox1);
    addNote(QStringLiteral("注：软件重启后输入法设置生效！"), true);
    BitBtn1->setDefault(true);
}

bool TsrfForm::save()
{
    // Confirming without a choice stores an empty name, which replaces the earlier one.
    const QString name = ComboBox1->currentIndex() < 0 ? QString() : ComboBox1->currentText().trimmed();
    // When the file cannot be written the dialog stays open and names the file.
    if (!app::writeSetting("Input", name))
        return refuse(QStringLiteral("无法写入设置文件：%1").arg(app::settingsFilePath()), ComboBox1);
    return true;
}

namespace app {

const QList<QPair<QString, QString>>& inputMethodControls()
{
    // Built at the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const QList<QPair<QString, QString>> list = [] {
        QList<QPair<QString, QString>> out;
        // "Edit1-4" stands for Edit1 to Edit4.
        auto add = [&out](const char* window, std::initializer_list<const char*> controls) {
            for (const char* c : controls) {
                const QString s = QString::fromLatin1(c);
                const int dash = s.indexOf('-');
                // A name without a dash, such as Memo1, is one control and goes in as it stands.
                if (dash < 0) {
                    out.append({QString::fromLatin1(window), s});
                    continue;
                }
                // For "Edit1-4" the dash is at 5: the left part "Edit1" loses its digits and
                // leaves the stem "Edit". The first number is then the one character from position
                // 4, "1", and the last is what follows the dash, "4".
                QString stem = s.left(dash);
                while (!stem.isEmpty() && stem.back().isDigit()) stem.chop(1);
                const int from = s.mid(stem.size(), dash - stem.size()).toInt();
                const int to = s.mid(dash + 1).toInt();
                // Both ends count, so "Edit1-4" adds four pairs, Edit1 to Edit4. A first number
                // above the last would add none.
                for (int i = from; i <= to; ++i) out.append({QString::fromLatin1(window), stem + QString::number(i)});
            }
        };
        // The first text must equal the window's class name and the others the object names set in
        // its constructor. Renaming either one drops the control from the list's effect without
        // any error.
        add("TuserinfoForm", {"Edit1-5"});
        add("TgzrysingleForm", {"Edit1"});
        add("TckcxForm", {"Edit1-4"});
        add("TckszsForm", {"Edit1-5"});
        add("TeditlbForm", {"Edit1"});
        add("TghscxForm", {"Edit1-4"});
        add("TghsszsForm", {"Edit1-4", "Memo1"});
        add("TgysglForm", {"Edit1-3", "Memo1", "Memo2"});
        add("TlxjlForm", {"Memo1"});
        add("TspsjxgForm", {"Edit1"});
        add("TspxxszForm", {"Edit1", "Edit2"});
        add("TspxxszsForm", {"Edit2", "Edit3", "Edit5", "Edit6"});
        add("TxzghsForm", {"Edit1"});
        add("TxzygForm", {"Edit1"});
        add("TygcxForm", {"Edit1-4"});
        add("TygszsForm", {"Edit1", "Edit2", "Edit4", "Edit5", "Edit6"});
        add("TywyglForm", {"Edit1", "Memo1"});
        add("TywyrzForm", {"Memo1"});
        add("TspjbxxsForm", {"Edit1"});
        add("TczkdjForm", {"Edit1", "Edit2"});
        add("ThyglForm", {"Edit1-4"});
        add("ThykszForm", {"Edit2-4"});
        // A range covers consecutive numbers only, so a window with gaps names its edits one by
        // one.
        add("ThyxxForm", {"Edit1", "Edit2", "Edit7", "Edit9", "Edit10", "Edit12", "Edit14", "Edit15"});
        add("TsjtxForm", {"Edit1", "Edit3"});
        add("TtxnrForm", {"Edit1-3"});
        add("TxzhyForm", {"Edit1"});
        add("TyhfsForm", {"Edit1", "Edit2"});
        add("TfsdxForm", {"Edit3", "Edit4", "Memo1", "Memo2"});
        add("TspxszjspForm", {"Edit1"});
        add("TqtxsForm", {"Edit1", "Edit2", "Memo1"});
        add("TzjxfForm", {"Edit1", "Edit2"});
        add("TcgdjcxForm", {"Edit1"});
        add("TcgjhForm", {"Edit1-3"});
        add("TcgjhzjspForm", {"Edit1"});
        add("TcgthForm", {"Edit1-3"});
        add("TcgthgjcxForm", {"Edit1"});
        add("TcgthzjspForm", {"Edit1"});
        add("TwffkForm", {"Edit1"});
        add("TwlzwghsForm", {"Edit1-4"});
        add("TwlzwghsgjcxForm", {"Edit1"});
        add("TgkthForm", {"Edit1-3"});
        add("TgkthgjcxForm", {"Edit1"});
        add("TgkthzjspForm", {"Edit1"});
        add("TspxsForm", {"Edit1-3"});
        add("TxsdjcxForm", {"Edit1"});
        add("TbsbyForm", {"Edit1"});
        add("TbsbyzjspForm", {"Edit1"});
        add("TbsbyxgspForm", {"Edit2"});
        // Single names and ranges may be mixed: this entry gives seven pairs, Edit1, Edit3, Edit4
        // and Edit6 to Edit9.
        add("TcfkbForm", {"Edit1", "Edit3", "Edit4", "Edit6-9"});
        add("TcfkbzjspForm", {"Edit1"});
        add("TdqkccxForm", {"Edit1-6"});
        add("TkcdbForm", {"Edit1"});
        add("TkhjhzjspForm", {"Edit1"});
        add("TsppdForm", {"Edit1", "Edit2"});
        add("TxsspphForm", {"Edit1"});
        add("TywycgcxForm", {"Edit1"});
        add("TywyxscxForm", {"Edit1"});
        add("TcwzhglForm", {"Edit1"});
        add("TfyszForm", {"Edit1"});
        add("TsrszForm", {"Edit1"});
        add("TfyxmForm", {"Edit1", "Edit2"});
        add("TjkForm", {"Edit1"});
        add("TckForm", {"Edit1"});
        add("TyhzzForm", {"Edit1"});
        add("TxjyhszForm", {"Edit1", "Edit2"});
        add("TzczjForm", {"Edit1"});
        add("TzcjsForm", {"Edit1"});
        add("TzcqcForm", {"Edit1"});
        return out;
    }();
    return list;
}

void ApplyInputMethod(const QString& name)
{
    QHash<QString, QWidget*> windows;
    // Indexed once by class name, so the long list needs no new search for each pair. If two
    // top-level windows share a class, the one met last is kept. A window class needs Q_OBJECT
    // here, or it reports the name of its base class.
    for (QWidget* w : QApplication::topLevelWidgets()) windows.insert(QString::fromLatin1(w->metaObject()->className()), w);
    for (const auto& [window, control] : inputMethodControls()) {
        QWidget* w = windows.value(window);
        if (!w) continue;   // that window is not part of the program yet
        // The search goes through nested children too, so a control inside a group box is found; a
        // name the window does not have is passed over.
        if (QWidget* c = w->findChild<QWidget*>(control)) ime::setInputMethodName(c, name);
    }
}

} // namespace app
