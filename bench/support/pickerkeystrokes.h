#pragma once
// A goods picker's search keystroke beside its floor, run while the picker
// is shown: both searched lists read first, then each round types a number
// part or a name part into the search box, against a plain scan of the
// same texts, taking turns to go first.

#include "pairedtiming.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <vector>

namespace bench {

template <typename Picker>
void timeSearchKeystrokes(Picker* picker, int rounds, std::vector<double>& keystroke, std::vector<double>& floor)
{
    picker->PageControl1->setCurrentIndex(1);
    QStringList numbers, names;
    for (int list : {0, 1}) {
        auto* ds = picker->listShown(list);
        for (int r = 0; r < ds->recordCount(); ++r) {
            numbers << ds->value(r, 0).toString();
            names << ds->value(r, 1).toString();
        }
    }
    for (int round = 0; round < rounds; ++round) {
        const QString typed = round % 2 ? QStringLiteral("奶瓶97") : QStringLiteral("0123");
        int hits = 0;
        pairedRound(
            round % 2 == 0, keystroke, [&] { picker->Edit1->setText(typed); }, floor,
            [&] {
                for (qsizetype i = 0; i < numbers.size(); ++i)
                    if (numbers[i].contains(typed, Qt::CaseInsensitive) || names[i].contains(typed, Qt::CaseInsensitive))
                        ++hits;
            });
        if (hits < 0) std::printf(" ");   // keeps the scan from being optimised away
    }
}

} // namespace bench
