#pragma once
// The card level editor: code, name, price multiplier and the points band
// of a level, added or changed from the card settings.

#include "members/cardsettings.h"
#include "platform/ui/editdialog.h"

class QLineEdit;

class TczkdjForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit TczkdjForm(QWidget* parent = nullptr);

    bool AddMode = false;   // true: 确定 inserts; false: it changes the level [编号] EditKey
    qint64 EditKey = 0;

    QLineEdit* Edit1;   // 会员卡编号
    QLineEdit* Edit2;   // 会员卡级别
    QLineEdit* Edit3;   // 产品折扣率
    QLineEdit* Edit5;   // lower bound of the points band
    QLineEdit* Edit6;   // upper bound

    // Empty boxes for a new level.
    void loadNew();
    // The stored level, to be changed.
    void load(const members::Level& level);
    // The boxes as typed.
    members::LevelInput record() const;

protected:
    bool save() override;
};

extern TczkdjForm* czkdjForm;
