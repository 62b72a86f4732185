#pragma once

#include <cstdint>
#include <span>

#include "game/storedvalue/NrbfRecords.h"

namespace game::nrbf {

// Reads one stream's records up to its MessageEnd into the object graph they describe. Bytes after the
// MessageEnd (a writer's zero padding) are ignored. Records may come in any order the formatter
// chooses, with references forward and back; they are resolved later, by whoever reads the graph.
//
// Stored bytes are untrusted: every read is bounds-checked, no count is believed beyond what the
// remaining bytes could hold, nesting is bounded, and anything outside the subset stored values use
// throws NrbfError with the byte offset and what was found there.
Stream ReadStream(std::span<const std::uint8_t> bytes);

}  // namespace game::nrbf
