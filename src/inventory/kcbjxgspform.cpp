/*
 * Shows the facts of one goods and takes a new minimum stock for it. The open method fills the
 * labels and runs the dialog; save parses the entry and passes it to SetMinimumStock under the
 * number read back from Label11. That label is both display and key of the write, so its text must
 * remain the bare goods number.
 */
#include "inventory/kcbjxgspform.h"

#include "inventory/stockalarm.h"
#include "platform/ui/formkit.h"
#include "platform/ui/keyfilters.h"
#include "platform/ui/linedialog.h"

#include <QLabel>
#include <QLineEdit>

TkcbjxgspForm* kcbjxgspForm = nullptr;

TkcbjxgspForm::TkcbjxgspForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("修改商品库存下限"), QStringLiteral("确定"), QStringLiteral("退出"), parent)
{
    setObjectName("kcbjxgspForm");
    // Makes a value label and appends its captioned row, so the order of the calls below is the
    // order of the rows.
    const auto value = [this](const char* caption, const char* name) {
        QLabel* l = ui::kit::valueLabel(this, name, 160);
        addRow(QString::fromUtf8(caption), l);
        return l;
    };
    Label11 = value("商品编号：", "Label11");
    Label12 = value("商品名称：", "Label12");
    Label13 = value("规格型号：", "Label13");
    Label14 = value("单    位：", "Label14");
    Label15 = value("当前库存：", "Label15");
    Label16 = value("颜    色：", "Label16");
    Label17 = value("生产厂商：", "Label17");
    Label18 = value("备    注：", "Label18");
    Label10 = value("库存下限：", "Label10");
    Edit1 = addEdit(QStringLiteral("新库存下限："), "Edit1");
    ui::DecimalKeyFilter(Edit1);
    ui::DefaultOnEmptyExit(Edit1);
}

bool TkcbjxgspForm::open(const basedata::GoodsFacts& goods, const QString& stock, const QString& minimum)
{
    Label11->setText(goods.number);
    Label12->setText(goods.name);
    Label13->setText(goods.model);
    Label14->setText(goods.unit);
    Label15->setText(stock);
    Label16->setText(goods.colour);
    Label17->setText(goods.maker);
    Label18->setText(goods.remark);
    Label10->setText(minimum);
    Edit1->setText(minimum);
    return showModal() == QDialog::Accepted;
}

bool TkcbjxgspForm::save()
{
    // A blank entry counts as 0: spaces alone are replaced by "0" and stored as a minimum of 0,
    // not refused as an invalid number.
    if (Edit1->text().trimmed().isEmpty()) Edit1->setText(QStringLiteral("0"));
    // The key filter lets "1.2.3" through: it is refused before anything is written.
    const std::optional<double> minimum = ui::LineDialog::readNumber(Edit1->text());
    if (!minimum) return refuse(QStringLiteral("库存下限不是有效的数字！"), Edit1);
    inventory::SetMinimumStock(Label11->text(), *minimum);
    return true;
}
