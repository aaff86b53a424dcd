#pragma once
// The gift picker of the till (选择兑换商品): gifts from the gift list into
// a basket, each goods once, with the points they cost; 保存 redeems the
// basket against the member's points.

#include "platform/ui/form.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class DBGrid;
}

class TxzdhspForm : public ui::Form {
    Q_OBJECT
public:
    explicit TxzdhspForm(QWidget* parent = nullptr);

    ui::DBGrid* DBGrid1;    // 兑换商品清单
    QLineEdit* Edit1;       // 兑换数量
    QPushButton* BitBtn1;   // 增加
    ui::DBGrid* DBGrid2;    // 已选商品
    QPushButton* BitBtn2;   // 删除
    QPushButton* BitBtn3;   // 保存
    QPushButton* BitBtn4;   // 取消
    QLabel* Label1;         // the member's points and the basket's

    qint64 MemberPoints = 0;     // the member's points, lowered by a save
    qint64 SelectedPoints = 0;   // the basket's points, rounded as they were added
    QString MemberCardNo, MemberName;
    bool Saved = false;

    // The lists opened, the basket emptied, the quantity 1, for the member.
    void prepare(const QString& card, const QString& name, qint64 points);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void formClose() override;

private:
    void showPoints();
};

extern TxzdhspForm* xzdhspForm;

namespace retail {
// 积分换商品 添加 of the till, after its checks: the member's points after
// the gifts were redeemed, nothing when none were.
std::optional<qint64> OpenGiftPicker(const QString& card, const QString& name, qint64 points);
} // namespace retail
