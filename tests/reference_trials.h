// Slow, literal trials written straight from the placement rules: the oracle for the engine's.
#pragma once

#include "puzzle/classic/trials.h"

namespace lexi::reference {

std::int32_t CrosswordTrial(TLayout& layout, const TWordTable& table, TRandom& random,
                            TErrorBox& errors);
std::int32_t SuperwordTrial(TLayout& layout, const TWordTable& table, TRandom& random);

} // namespace lexi::reference
