/*
 * Fallback gift reaction, answering false whatever the character or object.
 */
#include "world/object_hooks.hpp"

namespace tlv {

[[gnu::weak]] bool reacciona_dar(int, int) { return false; }

}  // namespace tlv
