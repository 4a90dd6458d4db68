#pragma once
// The fights that end in a scene of their own instead of a death.  Each is
// a whole round: it prints its story and closes the fight.

namespace tlv {

// Höltz comes to help against the warrior tree once the axe is gone.
void rescate_del_arbol();
// The thieves see Brannok's helmet on the hero and run.
void huida_de_los_ladrones();
// The espada de la Muerte wakes and ends the ogre.
void despertar_de_la_espada();

}  // namespace tlv
