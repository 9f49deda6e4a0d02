// The box a hidden message fills: the sizes at which a list's words and a message's letters fill
// a word search's cells with nothing left over, for a shape drawn to fit them and for the size to
// name when the one asked leaves cells that neither fills.
#pragma once

#include <optional>
#include <utility>

#include "puzzle/puzzle_request.h"
#include "puzzle/word_table.h"

namespace lexi {

// Whether the fair search can lay letters of words (in all) so that a box of cells leaves exactly
// message cells free: the words may share no letter, and no more than one in five.
bool MessageFills(int cells, int letters, int message);

// The size in the proportions of width x height (the size asked, or the shape's) whose cells, in
// the request's shape when it has one, the list's words and the request's message fill, nearest
// to the words sharing as many letters as the fair search shares (three in twenty, one in twenty
// in three directions or fewer); each side at most
// FixedSideMost - 1, with a line of the shape as long as the longest word in the request's
// directions. Nothing when no size does.
std::optional<std::pair<int, int>> MessageSize(const TPuzzleRequest& request,
                                               const TWordTable& table, int width, int height);

} // namespace lexi
