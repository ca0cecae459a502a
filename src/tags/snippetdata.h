#pragma once
// The snippet texts as data; Snippets serves them.
#include "tags/snippets.h"

namespace SnippetData {
// The 36 snippets in group and row order, keys not yet filled in.
QList<SnippetTemplate> build();
}
