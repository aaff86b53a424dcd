#pragma once
// The printed split or bundle document: the head goods with its cost,
// quantity and total over the goods it splits into or is bundled from.

#include "basedata/numbering.h"

#include <QString>

class TWolaPreview;

namespace inventory {

// A saved split (DocumentKind::Split) or bundle (DocumentKind::Bundle) by its
// number, in the print preview; nothing when its header or head goods is gone.
// Returns the preview, or nullptr when nothing was shown.
TWolaPreview* PrintSplitBundleDocument(basedata::DocumentKind kind, const QString& number);

} // namespace inventory
