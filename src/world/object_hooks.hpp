#pragma once
// Operations that the object rules call but that belong to the fixed
// screens and to the characters' reactions.  Until those are written the
// weak definitions in object_hooks.cpp stand in for them (they do nothing
// and react to nothing); the real definitions replace them at link time.

namespace tlv {

// The scene in which the mouse in the backpack is caught.
void mostrar_coge_raton();
// Character i given object o: true when it reacted and said so.
bool reacciona_dar(int i, int o);

}  // namespace tlv
