#pragma once
// The characters' reaction to a gift, which the give command offers the
// object to before refusing it.  Until the reactions are written the weak
// definition in object_hooks.cpp stands in (nobody reacts); the real one
// replaces it at link time.

namespace tlv {

// Character i given object o: true when it reacted and said so.
bool reacciona_dar(int i, int o);

}  // namespace tlv
