/*
 * Resolves a term to its text and reads its key from content. Translate falls back to the key, and
 * Read accepts an empty key without a lookup.
 */
#include "engine/localization/Term.h"

#include <fmt/format.h>

#include "engine/localization/Localization.h"
#include "engine/localization/TermTable.h"

namespace Engine {

const std::string& Term::Translate() const {
    const std::string& text = Service<Localization>().Translate(key);
    return text.empty() ? key : text;
}

void Codec<Term>::Read(Term& term, const Node& node, Reader&) {
    term.key = node.Text();
    if (term && !Service<TermTable>().Has(term.key)) node.Fail(fmt::format("unknown term '{}'", term.key));
}

}  // namespace Engine
