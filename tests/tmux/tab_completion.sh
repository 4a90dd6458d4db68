# Tab at the prompt of a real terminal: a verb completed, an object in
# view completed, a hidden one not, and a second Tab showing the choices
# on the line above the prompt.
source "$(dirname "$0")/common.bash"

arrancar /P --seed=1
hasta_el_prompt

# A verb, completed with a blank after it (the letters typed next show
# it); Esc first, for a blank sent to the title may have reached the line.
teclas Escape 'exa' Tab 'el'
esperar_fila 25 "TLV:>examina el"

# At the path to the witch's house the stone lies in view.
teclas Escape 'norte' Enter
esperar_texto "Bifurcación" || fallo "did not walk north"
teclas 'norte' Enter
esperar_texto "Aquí hay un pedrusco." || fallo "the stone is not in view"
esperar_fila 25 "TLV:>"
teclas 'coge el ped' Tab '.'
esperar_fila 25 "TLV:>coge el pedrusco ."

# Several verbs begin with "sal": a second Tab lists them above the
# prompt, and the half-typed line stays as it was.
teclas Escape 'sal' Tab
esperar_fila 25 "TLV:>sal"
teclas Tab
esperar_fila 24 "sal  salidas  salir  saluda  salva"
esperar_fila 25 "TLV:>sal"
# The status bar stays on the top row, though the list scrolled the screen.
fila 1 | grep -q "^ Sendero .*0 puntos de 136$" || fallo "the status bar went with the list: '$(fila 1)'"

# Inside the witch's house the red scroll lies hidden among the others:
# not completed until it has been found.
teclas Escape 'norte' Enter
esperar_texto "Casa de Srinik" || fallo "did not reach the house"
teclas 'entra' Enter
esperar_texto "Entras cuidadosamente en la casa." || fallo "did not go in"
esperar_fila 25 "TLV:>"
teclas 'coge el perg' Tab '.'
esperar_fila 25 "TLV:>coge el perg."
teclas Escape 'examina los pergaminos' Enter
esperar_texto "descubres uno rojo" || fallo "the red scroll was not found"
esperar_fila 25 "TLV:>"
teclas 'coge el perg' Tab '.'
esperar_fila 25 "TLV:>coge el pergamino ."
echo "ok"
