#pragma once
// The printed split or bundle document: the head goods with its cost,
// quantity and total under the goods it splits into or is bundled from, the
// lines' quantity and amount summed. Every print empties the free labels
// first, so that no print shows what an earlier one left.

#include "app/reportform.h"
#include "basedata/numbering.h"
#include "inventory/stockdocuments.h"

#include <QString>

class TWolaPreview;

namespace db {
class Dataset;
}

class TcfkbreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TcfkbreportForm(QObject* parent = nullptr);

    // The one fill of the document, a saved one's or the one being entered:
    // the kind's title and head caption, the labels for the header, the
    // report bound to the lines, the name field to nameColumn ([商品名称] of
    // the saved lines, the buffer's own name column for a document being entered).
    void fill(basedata::DocumentKind kind, const inventory::SplitBundleHeader& header, db::Dataset* lines,
              const QString& nameColumn);
};

extern TcfkbreportForm* cfkbreportForm;

namespace inventory {

// A saved split (DocumentKind::Split) or bundle (DocumentKind::Bundle) by its
// number, in the print preview; nothing when its header or head goods is gone.
// Returns the preview, or nullptr when nothing was shown.
TWolaPreview* PrintSplitBundleDocument(basedata::DocumentKind kind, const QString& number);

// The document being entered as its page stands, unchecked: its header as
// the page shows it (the operator logged in now) over its buffer's lines.
TWolaPreview* PrintEnteredSplitBundleDocument(basedata::DocumentKind kind, const SplitBundleHeader& header);

} // namespace inventory
