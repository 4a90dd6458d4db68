#pragma once
// The arrival scenes of the special locations, shared by the files that
// hold them and the table that chooses among them.  Each prints the whole
// arrival text of its place itself; some start a fight, ask a question,
// move the hero on or end the game.

namespace tlv {

// Wina and the forest.
void llegada_casa_srinik(int anterior);
void llegada_arbol_guerrero();
void captura_de_la_tribu();
void llegada_linde_del_bosque();
void llegada_camino_del_norte(int anterior);

// The river, Nritis and the grottoes.
void cruce_del_rio(int anterior);
void llegada_casa_extrana();
void llegada_gruta(int anterior);

// The mountains, the cavern and the ogre's lair.
void llegada_al_camino_viejo();
void llegada_pared_de_roca(int anterior);
void callejon_sin_salida(int anterior);
void llegada_dormitorio();
void llegada_calabozos(int anterior);

}  // namespace tlv
