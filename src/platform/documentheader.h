#pragma once
// A document's header as a value: what a document window shows around its
// lines, read once from its boxes. Its print and its posting read this, never
// the window's widgets.

#include "platform/money.h"

#include <QDate>
#include <QString>

struct DocumentHeader {
    QString kind;             // the document's title, "采购进货"
    QString number;           // the coming number as shown, or the note that the date's numbers are used up
    QDate date;
    QString warehouse;        // the chosen warehouse, trimmed; empty when none is chosen
    QString handler;          // 经办人, trimmed; empty when none is chosen
    QString party;            // the supplier's or the customer's name, trimmed
    QString partyNumber;      // the party's own number where it has one: the member's card
    QString originalNumber;   // 原始单号, trimmed
    Money due;                // the amount due
    Money paid;               // the amount paid
    QString remark;           // 备注, trimmed
};
