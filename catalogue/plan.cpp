#include "plan.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace catalogue {
namespace {

constexpr int kPages = 117;

// clang-format off
constexpr std::array<PagePlan, kPages> kPlan{{
// ---- Ilusiones de distorsión (1-42): tamaño, longitud, dirección y forma ----
{1, "Qué es una ilusión de distorsión", "", 0,
 "En una ilusión de distorsión vemos las cosas más largas o más cortas, más grandes o más pequeñas, "
 "torcidas o desviadas, aunque en el dibujo son iguales, rectas o paralelas. "
 "La regla dice una cosa y el ojo dice otra.\n\n"
 "Abajo, tres ejemplos que resumen esta sección: dos líneas iguales, dos círculos centrales iguales y "
 "dos rectas paralelas. Empezaremos con la longitud de las líneas y el tamaño de las figuras, seguiremos "
 "con rectas que parecen curvas o inclinadas y terminaremos con las correcciones del Partenón y con "
 "las explicaciones que se han propuesto. Compruebe cada figura con una regla: la ilusión no desaparece aunque sepamos la verdad."},
{2, "Ilusión de Müller-Lyer", "Franz Carl Müller-Lyer", 1889,
 "Las dos líneas horizontales tienen la misma longitud. Sin embargo, la que termina en puntas de flecha "
 "hacia fuera parece más corta, y la que termina en aletas abiertas parece más larga.\n\n"
 "El psiquiatra alemán Franz Carl Müller-Lyer publicó esta figura en 1889. Es quizá la ilusión más "
 "estudiada de todas."},
{3, "Ilusión de Müller-Lyer: la inclinación de las aletas", "", 0,
 "La ilusión de Müller-Lyer es muy fuerte si las flechas son muy agudas y muy débil si están muy abiertas. "
 "En este ejercicio se puede variar la inclinación de las aletas y observar cómo crece o desaparece la ilusión."},
{4, "Figura de Brentano", "Franz Brentano", 1892,
 "Franz Brentano unió las dos figuras de Müller-Lyer en una sola línea. El punto central divide la línea "
 "en dos tramos iguales, pero el tramo con las aletas abiertas parece más largo.\n\n"
 "Las aletas están en los extremos de cada tramo. Las del centro sirven a los dos: para el tramo de la "
 "izquierda se abren hacia fuera y para el de la derecha forman una punta de flecha."},
{5, "Ilusión vertical-horizontal", "Adolf Fick", 1851,
 "En cada figura, la línea vertical y la horizontal miden lo mismo. Casi todos vemos la vertical más larga.\n\n"
 "A la izquierda, una T invertida; a la derecha, una L. La ilusión es mayor en la T, donde la vertical se "
 "apoya en el centro de la horizontal: la línea que queda dividida parece más corta."},
{6, "Paralelogramo de Sander", "Friedrich Sander", 1926,
 "La diagonal de la parte grande del paralelogramo parece mucho más larga que la de la parte pequeña, "
 "aunque las dos son iguales. Friedrich Sander lo describió en 1926.\n\n"
 "Por medio de los cursores\ncambie la altura y la inclinación\nde los lados, para apreciar la\nilusión en distintas condiciones.\n\n"
 "Por medio de los cursores busque que las\ndos líneas se perciban iguales. Toque el\nbotón “validar”. Seguramente, dibujó la\n"
 "línea horizontal  mayor que la vertical para\ncompensar la ilusión de que se habló en la\npantalla anterior."},
{7, "Ilusión de Oppel-Kundt", "Johann Joseph Oppel, 1855; August Kundt", 1863,
 "Un espacio dividido parece más largo que un espacio vacío de la misma longitud. Entre las marcas de la "
 "izquierda hay muchas divisiones; entre las de la derecha no hay ninguna.\n\n"
 "Las dos distancias son iguales. Hasta cierto punto, cuantas más divisiones tiene un espacio, más largo lo vemos. "
 "Johann Joseph Oppel la describió en 1855 y August Kundt la estudió en 1863."},
{8, "Cuadrados de Helmholtz", "Hermann von Helmholtz", 1867,
 "Los dos cuadrados son idénticos. El de rayas horizontales parece más alto y estrecho; el de rayas "
 "verticales parece más ancho.\n\n"
 "Es la misma idea de la página anterior: un espacio dividido se alarga en la dirección en que se suceden "
 "las divisiones."},
{9, "Ilusión de Baldwin", "James Mark Baldwin", 1895,
 "Entre los cuadrados hay dos líneas de igual longitud. La que une los cuadrados pequeños parece más larga "
 "que la que une los cuadrados grandes.\n\n"
 "Comparamos cada línea con lo que tiene a su lado: junto a figuras grandes, una línea parece corta."},
{10, "Ilusión de Delbœuf", "Joseph Delbœuf", 1865,
 "Los dos círculos negros son iguales. El que está rodeado por un anillo cercano parece mayor que el que "
 "está solo.\n\n"
 "Si el anillo se aleja mucho del círculo, el efecto se invierte y el círculo parece más pequeño."},
{11, "Ilusión de Ebbinghaus", "Hermann Ebbinghaus; Edward Titchener", 1901,
 "Los dos círculos centrales tienen el mismo tamaño. El que está rodeado de círculos grandes parece "
 "pequeño; el que está rodeado de círculos pequeños parece grande.\n\n"
 "El ojo no mide los tamaños por separado: los compara con lo que los rodea. Esta ilusión la descubrió "
 "Ebbinghaus y la dio a conocer Edward Titchener en 1901; por eso también se llama “círculos de Titchener”."},
{12, "Ilusión de Jastrow", "Joseph Jastrow", 1892,
 "Las dos figuras en forma de arco son exactamente iguales. Sin embargo, la de abajo parece más grande.\n\n"
 "Comparamos el borde corto de una figura con el borde largo de la otra, que está justo al lado, "
 "y esa comparación nos engaña. Franz Müller-Lyer ya había dibujado estas figuras en 1889; Joseph Jastrow "
 "estudió la ilusión en 1892."},
{13, "Ilusión del pasillo", "", 0,
 "Las dos bolas rojas del pasillo tienen el mismo tamaño en la pantalla. La más lejana parece mucho más grande.\n\n"
 "Las líneas que se juntan nos hacen ver profundidad. Una figura que está lejos y ocupa en la imagen lo mismo que una "
 "cercana tiene que ser más grande, y así la vemos."},
{14, "Ilusión de Ponzo", "Mario Ponzo", 1911,
 "Entre dos líneas que se acercan, como los raíles de una vía, el segmento de arriba parece más largo que "
 "el de abajo, aunque los dos son iguales. Mario Ponzo la describió en 1911.\n\n"
 "Ejercicio.\nEn la figura de la izquierda, por medio del cursor, modifique\nla longitud del segmento inferior "
 "hasta que perciba que los\ndos segmentos son iguales.  Después toque el botón\n“Comparar” para visualizar el "
 "resultado del ejercicio."},
{15, "Ilusión de la luna", "", 0,
 "La luna llena parece enorme cuando sale por el horizonte y pequeña cuando está alta en el cielo. "
 "Una fotografía muestra que su tamaño es el mismo.\n\n"
 "Cerca del horizonte la comparamos con árboles, casas y campos; en lo alto no hay nada con que "
 "compararla. La explicación completa todavía se discute.\n\n"
 "En un dibujo el efecto es débil: las dos lunas de la figura son iguales, y quizá la de la izquierda, "
 "junto al horizonte, parezca algo mayor. La ilusión se aprecia de verdad en el cielo."},
{16, "Mesas de Shepard", "Roger Shepard", 1990,
 "Los dos tableros son el mismo paralelogramo: el de la derecha es el de la izquierda girado un cuarto "
 "de vuelta. Sin embargo, la mesa de la izquierda parece larga y estrecha, y la de la derecha, mucho "
 "más corta y ancha. Compruébelo midiendo en la pantalla los lados de los dos tableros.\n\n"
 "Las patas y el grosor de los tableros nos hacen ver las mesas en perspectiva. El ojo alarga el lado "
 "que parece alejarse en profundidad, y en cada mesa ese lado es uno distinto."},
{17, "Ilusión de la curvatura", "Samuel Tolansky", 1964,
 "Los tres arcos pertenecen a círculos del mismo radio. El arco corto parece casi recto y el largo parece "
 "mucho más curvo.\n\n"
 "Cuando vemos solo un trozo pequeño de una curva, apenas notamos que se dobla."},
{18, "Ilusión de Zöllner", "Johann Karl Friedrich Zöllner", 1860,
 "Las líneas largas son paralelas. Los trazos cortos que las cruzan, inclinados a uno y otro lado, "
 "hacen que parezcan separarse y juntarse.\n\n"
 "Zöllner la descubrió en 1860 en un dibujo de tela estampada. Con este tipo de figuras empieza "
 "un grupo nuevo: ilusiones de dirección."},
{19, "Ilusión de Hering", "Ewald Hering", 1861,
 "Las dos líneas rojas son rectas y paralelas. Sobre un haz de rayos parecen curvarse hacia fuera, "
 "alejándose del centro.\n\n"
 "Los rayos cortan las líneas en ángulos distintos, y el ojo agranda los ángulos agudos."},
{20, "Ilusión de Wundt", "Wilhelm Wundt", 1898,
 "Es la ilusión de Hering al revés. Las líneas rojas, también rectas y paralelas, parecen curvarse hacia "
 "dentro porque los rayos convergen a los lados y no en el centro.\n\n"
 "El mismo mecanismo dobla las rectas en un sentido o en el otro."},
{21, "Ilusión de Orbison", "William Orbison", 1939,
 "El cuadrado está dibujado sobre un fondo de rayos que salen de su centro. Sus lados son rectos y sus "
 "esquinas forman ángulos rectos, pero los lados parecen curvarse un poco hacia fuera y el cuadrado se ve abombado.\n\n"
 "Es la ilusión de Hering aplicada a un cuadrado: los rayos cortan cada lado con ángulos que cambian a "
 "lo largo de él, y el ojo lo dobla hacia fuera, lejos del centro."},
{22, "Cuadrado sobre círculos concéntricos", "Walter Ehrenstein", 1925,
 "Sobre círculos concéntricos, un cuadrado perfecto parece tener los lados curvados hacia dentro.\n\n"
 "Como en la página anterior, las líneas del fondo cortan los lados con ángulos que cambian a lo largo de "
 "cada lado; pero ahora son círculos, y los lados se doblan al revés: hacia el centro."},
{23, "Ilusión de Bourdon", "Benjamin Bourdon", 1902,
 "Los dos triángulos largos se tocan por la punta. El borde superior del triángulo de la izquierda y el "
 "borde inferior del de la derecha están sobre la misma recta, pero la vemos doblada en el punto de unión.\n\n"
 "Ponga una regla sobre esos dos bordes y compruebe que forman una sola línea recta."},
{24, "Espiral de Fraser", "James Fraser", 1908,
 "Parece una espiral, pero son círculos concéntricos. Siga uno de ellos con el puntero del ratón y volverá al punto "
 "de partida sin acercarse al centro.\n\n"
 "Cada círculo está hecho de trozos inclinados, como una cuerda torcida, sobre un fondo de casillas verdes y amarillas, también torcidas."},
{25, "La cuerda torcida", "", 0,
 "La pieza clave de la espiral de Fraser es la cuerda torcida: una línea formada por segmentos "
 "inclinados, claros y oscuros.\n\n"
 "Las once cuerdas de la figura son horizontales y paralelas, pero cada una parece inclinarse un poco "
 "hacia donde se inclinan sus segmentos. Como las cuerdas vecinas tienen los segmentos inclinados al "
 "revés, parecen abrirse y cerrarse en cuñas. Sin esa inclinación no hay espiral."},
{26, "Ilusión de Poggendorff", "Johann Christian Poggendorff", 1860,
 "Una línea oblicua pasa por detrás de una franja gris y, a la derecha, salen dos líneas. ¿Cuál de las "
 "dos, A o B, prolonga la de la izquierda?\n\n"
 "La mayoría elige B, pero la prolongación exacta es A: compruébelo con una regla. La franja hace que "
 "el tramo que continúa la línea parezca desviado hacia arriba."},
{27, "Ilusión de Poggendorff: ejercicios", "", 0,
 "Dos ejercicios con una línea oblicua interrumpida por una lámina. En el primero, el grosor de la lámina "
 "y la inclinación de las líneas deciden cuál de las líneas de color parece continuar la blanca. En el segundo, usted "
 "coloca las líneas donde le parecen alineadas y después comprueba el resultado."},
{28, "Variantes de Poggendorff", "", 0,
 "Los trazos azules son restos de los bordes de la franja de la ilusión de Poggendorff (página 26). En las dos figuras, "
 "el tramo de la derecha es la prolongación exacta del de la izquierda: compruébelo con una regla.\n\n"
 "Si solo se dibujan los ángulos agudos entre la línea y la franja, la desviación se sigue viendo. "
 "Si solo se dibujan los ángulos obtusos, casi desaparece. "
 "Esto indica que la ilusión nace sobre todo en los ángulos agudos."},
{29, "Ilusión de Münsterberg", "Hugo Münsterberg", 1897,
 "La figura es un tablero de baldosas blancas y negras; cada fila está desplazada media baldosa respecto "
 "de la anterior. Los bordes entre las filas, donde una fina línea negra separa las baldosas blancas, parecen "
 "algo inclinados, unos hacia un lado y otros hacia el otro, como cuñas alternas.\n\n"
 "Todas las filas son rectas y paralelas. En la página siguiente el efecto es más fuerte."},
{30, "Ilusión del muro de la cafetería", "Richard Gregory y Priscilla Heard", 1979,
 "Las líneas grises que separan las filas son rectas y paralelas, pero parecen inclinadas y forman "
 "cuñas alternas.\n\n"
 "Richard Gregory y Priscilla Heard la describieron en 1979 a partir de la pared de una cafetería de "
 "Bristol. Con las líneas grises del mortero, el efecto es más fuerte que en la página anterior."},
{31, "El muro de la cafetería en círculo", "Akiyoshi Kitaoka", 0,
 "Si el muro de la cafetería se curva formando anillos, las líneas grises parecen una espiral. Son círculos: "
 "siga una de ellas con el puntero del ratón y volverá al punto de partida.\n\n"
 "Cada anillo está girado media baldosa respecto del anterior, siempre en el mismo sentido, así que las "
 "filas diagonales de baldosas sí giran en espiral. Lo que engaña es que cada línea gris, como en el muro "
 "de la página 30, parece inclinada, y aquí todas hacia el mismo lado: la inclinación se acumula a lo "
 "largo de la vuelta, como en la espiral de Fraser."},
{32, "El papel de la línea gris", "", 0,
 "La ilusión del muro depende del mortero. Con una línea gris, de brillo intermedio entre el blanco y el "
 "negro, las filas parecen inclinarse.\n\n"
 "Si la línea es negra, como las baldosas oscuras, o si es muy gruesa, la ilusión se debilita o desaparece."},
{33, "Muro de la cafetería: ejercicio", "", 0,
 "Cambie el ancho de las líneas de mortero y el desplazamiento de las hileras de baldosas (las “capas”) "
 "y observe cómo cambia la ilusión del muro de la cafetería."},
{34, "Tablero abombado", "Akiyoshi Kitaoka", 0,
 "Es un damero plano, con líneas rectas. Los cuadraditos blancos y negros colocados en "
 "las esquinas lo hacen parecer abombado, como un globo.\n\n"
 "Los cuadraditos actúan como los segmentos de la cuerda torcida de la página 25: hacen que los bordes parezcan "
 "inclinados."},
{35, "Ilusión de Giovanelli", "Guido Giovanelli", 1966,
 "Los puntos negros están en una línea recta. Como cada uno está dentro de un círculo, y los círculos "
 "están a alturas distintas, los puntos parecen subir y bajar: cada punto parece desplazado hacia el "
 "centro de su círculo.\n\n"
 "Situamos cada punto respecto de su círculo y no respecto de los demás puntos."},
{36, "Damero de filas inclinadas", "Akiyoshi Kitaoka", 0,
 "Es un damero de cuadros blancos y negros, con un cuadradito del color contrario en dos de las esquinas "
 "de cada cuadro. Las líneas que separan las filas son horizontales y paralelas, pero parecen "
 "inclinadas, una hacia un lado y la siguiente hacia el otro, como si formaran cuñas.\n\n"
 "Compare dos filas vecinas: en una, los cuadraditos están en las esquinas derechas de cada cuadro; "
 "en la otra, en las izquierdas."},
{37, "Ilusión del marco inclinado", "Herman Witkin y Solomon Asch", 1948,
 "Las dos varillas son verticales. La del marco inclinado parece inclinarse en sentido contrario al "
 "marco; compárela con la del marco recto.\n\n"
 "En la pantalla el efecto es pequeño. Aumenta si tapa el marco recto y acerca la cara hasta que el marco "
 "inclinado llene casi toda la vista; en una habitación a oscuras, con el marco como única referencia, "
 "llega a varios grados."},
{38, "Barras grises con cuñas", "", 0,
 "Son siete barras grises separadas por huecos blancos. En cada hueco hay una fila de cuñas negras, todas "
 "orientadas del mismo modo; de un hueco al siguiente, las cuñas se invierten.\n\n"
 "Las barras son rectas y paralelas, pero parecen inclinadas: dos barras vecinas parecen acercarse por "
 "un extremo y separarse por el otro."},
{39, "Barras con cuñas: inclinadas o rectas", "", 0,
 "Las barras grises son iguales en los dos dibujos. Si todas las cuñas se apoyan en la barra de arriba, "
 "las barras parecen inclinadas; si se alternan, una arriba y otra abajo, "
 "sus efectos se anulan y las barras parecen rectas. Pulse “iniciar” para alternar los dibujos y “parar” para detener el cambio."},
{40, "Correcciones ópticas del Partenón", "", 0,
 "Desde la Antigüedad se dice que una columna recta parece más delgada en el centro, y que un suelo plano "
 "muy largo parece hundido. "
 "Vitruvio, arquitecto romano del siglo I a. C., recomendaba corregir estos efectos.\n\n"
 "En el Partenón las ocho columnas de la fachada se estrechan hacia arriba con una ligera curva convexa, "
 "la éntasis, en lugar de una línea recta, y el suelo del templo se curva un poco hacia arriba en el centro. "
 "Según la explicación tradicional, estas curvas hacen que el templo se vea recto; hoy se discute si ese "
 "era su propósito. "
 "En el dibujo las curvas están exageradas; la línea roja es recta."},
{41, "¿Por qué engaña la ilusión de Müller-Lyer?", "Richard Gregory", 1963,
 "Una explicación muy conocida: las aletas se parecen a las esquinas de una casa. Las aletas abiertas "
 "recuerdan un rincón interior, que está lejos; las puntas de flecha, una esquina exterior, que está cerca.\n\n"
 "Las dos aristas rojas miden lo mismo, pero la del rincón parece más larga. Si dos líneas forman en la "
 "retina imágenes iguales, la que parece más lejana la vemos más grande. La explicación no cubre todos los "
 "casos, y la discusión sigue abierta."},
{42, "¿Por qué nos engañan estas figuras?", "", 0,
 "El ojo no mide: compara. A la izquierda agranda los ángulos agudos que forma la recta con la franja gris, "
 "y los dos tramos de la recta no parecen alineados. En el centro juzga el tamaño según la profundidad que "
 "cree ver: las dos barras rojas son iguales, pero la de arriba, que parece más lejana, se ve más larga. "
 "A la derecha, el contraste entre las baldosas y el mortero gris desplaza en apariencia los bordes de cada "
 "fila, y las líneas grises, que son paralelas, parecen inclinadas.\n\n"
 "Casi siempre esas comparaciones nos ayudan a ver bien el mundo. En estas figuras, dibujadas a propósito, "
 "nos llevan a error."},

// ---- Ilusiones de ambigüedad (43-51): una figura, dos lecturas ----
{43, "Qué es una ilusión de ambigüedad", "", 0,
 "Una figura ambigua es un dibujo que puede verse de dos maneras distintas, y las dos encajan igual de "
 "bien con lo dibujado. Al mirarla vemos una de ellas y, al cabo de un rato, la otra; es muy difícil "
 "ver las dos a la vez. El cubo de la izquierda puede verse desde arriba o desde abajo; el dibujo de la "
 "derecha, como una copa blanca o como dos perfiles negros.\n\n"
 "En esta sección veremos cubos que cambian de orientación, dibujos que representan dos cosas a la vez, figuras que se intercambian con el fondo, "
 "contornos que no existen y objetos que no podrían existir."},
{44, "Cubo de Necker", "Louis Albert Necker", 1832,
 "Es el dibujo de un cubo con todas sus aristas. Mírelo un rato: la cara de delante pasa a estar detrás "
 "y el cubo cambia de orientación.\n\n"
 "El dibujo no dice qué cara está delante, y el ojo prueba las dos soluciones una tras otra."},
{45, "Escalera de Schröder", "Heinrich Schröder", 1858,
 "¿Es una escalera vista desde arriba o desde abajo? Si la mira un rato, la escalera se da la vuelta "
 "y parece colgada del techo.\n\n"
 "Como en el cubo de Necker, nada en el dibujo indica cuál es la lectura correcta."},
{46, "Copa de Rubin", "Edgar Rubin", 1915,
 "¿Una copa blanca o dos perfiles negros frente a frente? El psicólogo danés Edgar Rubin usó esta figura "
 "en 1915 para estudiar la relación entre figura y fondo.\n\n"
 "El borde pertenece a la copa o a los perfiles, pero nunca a los dos al mismo tiempo."},
{47, "Pato o conejo", "Joseph Jastrow", 1899,
 "Si lo vemos mirar hacia la izquierda, es un pato con el pico abierto; si mira hacia la derecha, un conejo "
 "con las orejas hacia atrás.\n\n"
 "El dibujo apareció en 1892 en la revista alemana *Fliegende Blätter*. Joseph Jastrow lo usó en 1899 para "
 "mostrar que ver también es interpretar."},
{48, "Figura y fondo en un mosaico", "", 0,
 "En este mosaico no hay fondo: las piezas blancas y las negras tienen la misma forma. A veces vemos "
 "flechas negras que apuntan a la derecha sobre fondo blanco, y a veces flechas blancas que apuntan a la "
 "izquierda sobre fondo negro.\n\n"
 "Lo que tomamos por fondo parece seguir por detrás de la figura."},
{49, "Triángulo de Kanizsa", "Gaetano Kanizsa", 1955,
 "Vemos un triángulo blanco, más blanco que el fondo, tapando tres círculos negros y otro triángulo. "
 "Sin embargo, ese triángulo no está dibujado: sus bordes no existen.\n\n"
 "El ojo prefiere una figura que tapa otras antes que tres círculos mordidos y tres ángulos sueltos "
 "que, por casualidad, quedan alineados."},
{50, "Triángulo de Penrose", "Lionel y Roger Penrose", 1958,
 "Cada esquina de este triángulo es correcta, pero el objeto entero no puede existir. Oscar Reutersvärd "
 "dibujó una figura así por primera vez en 1934; los Penrose la publicaron, sin conocerla, en 1958.\n\n"
 "El ojo interpreta el dibujo por partes y no nota la contradicción hasta que recorre la figura completa."},
{51, "El tridente imposible", "D. H. Schuster", 1964,
 "Por la izquierda tiene tres dientes redondos; por la derecha, dos brazos rectangulares. Las mismas "
 "seis líneas recorren la figura de un extremo a otro. Tape una mitad y cada parte tiene sentido; mire el conjunto y no lo tiene.\n\n"
 "Con esta figura termina la sección. El ojo acepta una lectura local aunque no encaje con el resto."},

// ---- Ilusiones de contraste (52-95): claridad, color y bordes ----
{52, "Qué es una ilusión de contraste", "", 0,
 "Un gris no tiene un brillo fijo: depende de lo que lo rodea. El mismo gris parece claro sobre negro "
 "y oscuro sobre blanco. Abajo, el mismo gris sobre cuatro fondos, del negro al blanco.\n\n"
 "En esta sección veremos el contraste de brillo y de color, los bordes que el ojo refuerza, las manchas "
 "que aparecen donde no hay nada y figuras que desaparecen."},
{53, "Contraste simultáneo", "", 0,
 "Los dos cuadrados pequeños tienen el mismo gris. El de la izquierda, sobre el fondo negro, parece "
 "claro; el de la derecha, sobre el fondo blanco, parece oscuro.\n\n"
 "Si mira los dos cuadrados por dos agujeros hechos en una hoja de papel, verá que los grises son iguales."},
{54, "Contraste sobre un degradado", "", 0,
 "La barra horizontal tiene el mismo gris de un extremo a otro. Como el fondo pasa del negro al blanco, "
 "la barra parece clara a la izquierda y oscura a la derecha.\n\n"
 "Cada punto de la barra se compara con el fondo que tiene al lado."},
{55, "Contraste simultáneo de color", "Michel Eugène Chevreul", 1839,
 "Los dos cuadrados pequeños tienen el mismo gris. El de la izquierda, sobre el fondo rojo, parece "
 "verdoso; el de la derecha, sobre el fondo verde, parece rosado. El gris, el rojo y el verde son igual "
 "de luminosos. Los bordes borrosos imitan un papel de seda que, puesto encima, refuerza el efecto.\n\n"
 "Chevreul lo estudió en los tapices de los Gobelinos, en París, donde dirigía el taller de tintes: "
 "las lanas negras parecían apagadas, y el defecto no estaba en el tinte sino en los colores vecinos."},
{56, "Colores y grises", "", 0,
 "Las ilusiones de contraste no solamente se dan entre blanco y negro. En este ejercicio se puede "
 "visualizar la percepción de brillo de cuadros de un cierto color variando el brillo de las bandas grises."},
{57, "Anillo de Benussi", "Vittorio Benussi y Kurt Koffka", 0,
 "Anillo de Benussi: un anillo gris uniforme sobre un fondo mitad negro y mitad blanco parece de un solo gris "
 "(fig. 1). Si una línea lo divide, cada mitad toma el contraste de su fondo (fig. 2), y separadas las "
 "mitades la diferencia aumenta (fig. 3).\n\n"
 "En la figura de la izquierda, haga el ejercicio de desplazar el lápiz hacia la derecha o hacia la "
 "izquierda por medio del cursor."},
{58, "Cruz de Benary", "Wilhelm Benary", 1924,
 "Los dos triángulos grises son iguales, y los dos tocan el negro con sus lados cortos y el blanco con el "
 "largo. El que está dentro de un brazo de la cruz parece más claro que el que está fuera, en el rincón "
 "entre dos brazos.\n\n"
 "El ojo compara el gris con la figura a la que parece pertenecer."},
{59, "Ilusión de White", "Michael White", 1979,
 "Las barras grises de la izquierda y las de la derecha son iguales. Las que interrumpen las rayas negras "
 "parecen más claras que las que interrumpen las blancas.\n\n"
 "Aquí ocurre lo contrario que en el contraste simultáneo: el gris se acerca al color de las rayas que tiene "
 "encima y debajo."},
{60, "Bandas de Mach", "Ernst Mach", 1865,
 "A la izquierda hay un gris oscuro uniforme, a la derecha uno claro, y entre ellos una rampa que pasa "
 "de uno a otro. Donde empieza la rampa vemos una franja más oscura que el gris de la izquierda, y donde "
 "termina, una más clara que el de la derecha.\n\n"
 "Ninguna de las dos franjas está en el dibujo. El físico Ernst Mach las describió en 1865: el ojo refuerza "
 "los cambios bruscos de la pendiente de la luminancia."},
{61, "Escalera de Chevreul", "Michel Eugène Chevreul", 1839,
 "Una escalera de grises, cada uno uniforme. Cada franja parece más clara junto a su vecina más oscura y "
 "más oscura junto a su vecina más clara, como si tuviera un degradado.\n\n"
 "Es el mismo refuerzo de los bordes que produce las bandas de Mach."},
{62, "Ilusión de Cornsweet", "Tom Cornsweet", 1970,
 "Las dos mitades del rectángulo tienen el mismo gris. Solo en el centro hay un borde: a "
 "su izquierda el gris se aclara hacia él, y a su derecha se oscurece hacia él.\n\n"
 "Ese borde basta para que toda la mitad izquierda parezca más clara. Tape el centro con un dedo y la "
 "diferencia desaparece.\n\n"
 "Antes describieron el efecto Kenneth Craik, hacia 1940, y Vivian O’Brien, que lo publicó en 1958; por eso "
 "también se llama ilusión de Craik-O’Brien-Cornsweet."},
{63, "Rejilla de Hermann", "Ludimar Hermann", 1870,
 "En los cruces de las calles blancas aparecen manchas grises. Si fija la mirada en un cruce, "
 "su mancha desaparece, pero siguen las de los demás.\n\n"
 "En el centro de la mirada el ojo distingue detalles más finos, y allí la ilusión es más débil."},
{64, "Rejilla centelleante", "Michael Schrauf, Bernd Lingelbach y Eugene R. Wist", 1997,
 "Si se ponen pequeños discos blancos en los cruces de una rejilla gris sobre fondo negro, dentro de "
 "ellos aparecen y desaparecen puntos negros mientras la mirada recorre la figura.\n\n"
 "Es una variante de la rejilla de Hermann mucho más intensa."},
{65, "Ilusión de Ehrenstein", "Walter Ehrenstein", 1941,
 "Las líneas se interrumpen antes de llegar al centro. En el hueco vemos un disco más brillante que el "
 "blanco del fondo, con un borde que no está dibujado.\n\n"
 "El ojo completa un contorno y lo llena de luz."},
{66, "Cruz separable", "", 0,
 "Por medio del cursor separe las ramas de la cruz para visualizar la variación del efecto luminoso central."},
{67, "Color neón", "Dario Varin, 1971; Harrie van Tuijl", 1975,
 "Una rejilla fina de líneas negras tiene rojos los tramos que caen dentro de un círculo que no está dibujado. "
 "Entre los tramos rojos, el blanco parece teñido de rojo, como el resplandor de un tubo de neón.\n\n"
 "El color se extiende por el blanco hasta un borde que nadie ha dibujado. Lo describieron Dario Varin "
 "en 1971 y Harrie van Tuijl en 1975."},
{68, "Efecto acuarela", "Baingio Pinna", 1987,
 "A la izquierda, una línea naranja por dentro de un contorno morado tiñe de naranja pálido toda la "
 "superficie encerrada, aunque el interior es tan blanco como el fondo. A la derecha está la misma figura, "
 "en espejo, con las dos líneas en orden inverso. Ahora el naranja queda fuera: el interior no se tiñe y la figura parece un agujero.\n\n"
 "El color se desborda desde la línea naranja, como una acuarela que se corre."},
{69, "Asimilación de Bezold", "Wilhelm von Bezold", 1874,
 "Los dos rojos son iguales: el rojo entre líneas negras parece más oscuro; el rojo entre líneas blancas, más claro.\n\n"
 "Cuando los detalles son finos, el color no contrasta con sus vecinos: se mezcla con ellos."},
{70, "Ilusión de Munker", "Hans Munker", 1970,
 "Las barras anaranjadas del centro tienen el mismo color a la izquierda y a la derecha. Entre rayas "
 "amarillas parecen más amarillas; entre rayas azules, más rojas.\n\n"
 "Es la asimilación de la página anterior; ahora cambia el tono."},
{71, "Tablero de Adelson", "Edward Adelson", 1995,
 "Las casillas A y B tienen exactamente el mismo gris. A parece oscura y B clara, porque B está en "
 "la sombra del cilindro.\n\n"
 "El ojo descuenta la sombra: calcula el color de la casilla y no la luz que llega de ella."},
{72, "Ilusión del tablero de ajedrez", "Russell y Karen De Valois", 1988,
 "Las dos casillas grises son iguales. La de la izquierda ocupa el sitio de una casilla negra y toca el "
 "blanco por sus cuatro lados; la de la derecha, al revés. Aun así, la de la izquierda parece algo más "
 "clara, cuando el contraste con el blanco la haría más oscura. Una explicación: cada gris se compara con "
 "las casillas de sus esquinas, negras a la izquierda y blancas a la derecha."},
{73, "La luz viene de arriba", "Vilayanur S. Ramachandran", 1988,
 "Los discos de la izquierda parecen bultos y los de la derecha, hoyos. Son el mismo dibujo invertido.\n\n"
 "El ojo supone que la luz viene de arriba, como la del sol, y decide así qué está hundido y qué sobresale. "
 "La observación es mucho más antigua que el estudio de Ramachandran: ya la describieron David Rittenhouse "
 "en 1786 y David Brewster en 1826."},
{74, "Transparencia aparente", "Fabio Metelli", 1974,
 "Cuatro grises bien elegidos bastan para ver una lámina transparente sobre dos rectángulos, uno oscuro y "
 "otro claro.\n\n"
 "Ninguna parte del dibujo es transparente: el ojo explica los grises como una lámina que deja pasar parte de la luz."},
{75, "Sombras coloreadas", "", 0,
 "El cilindro recibe luz roja por la izquierda y luz blanca por la derecha. Donde tapa la luz blanca, "
 "su sombra solo recibe luz roja y es de un rojo más oscuro que el suelo. Donde tapa la luz roja, solo "
 "llega luz blanca: esa sombra es de un gris neutro, pero sobre el suelo rojo parece teñida de verde "
 "azulado, tanto más cuanto más tiempo se mira.\n\n"
 "La sombra se tiñe del color complementario del que la rodea. Goethe describió con detalle estas "
 "sombras de colores en su *Teoría de los colores* (1810)."},
{76, "Rojo y azul a distinta profundidad", "", 0,
 "Sobre fondo negro, a la mayoría de las personas los discos rojos les parecen más cercanos que los "
 "anillos azules que los rodean, como si flotaran por delante de ellos. A algunas les ocurre al revés.\n\n"
 "Es la cromoestereopsis. El ojo refracta más la luz azul que la roja, y como la fóvea no está en el eje "
 "óptico del ojo, las imágenes roja y azul caen algo desplazadas en la retina, en sentidos opuestos en los "
 "dos ojos: el cerebro toma esa diferencia por una diferencia de distancia."},
{77, "Colores que vibran", "", 0,
 "Franjas estrechas de rojo y verde, dos colores opuestos con la misma luminancia, parecen vibrar en sus "
 "bordes, y lo mismo los anillos de la diana del centro. La mirada no encuentra dónde detenerse.\n\n"
 "Los pintores del arte óptico aprovecharon este efecto."},
{78, "Curva de Campbell y Robson", "Fergus Campbell y John Robson", 1968,
 "Hacia la derecha las rayas son más finas y hacia arriba, más tenues. A la misma altura todas tienen el "
 "mismo contraste, pero en una zona intermedia se ven hasta más arriba que en los dos extremos.\n\n"
 "El borde donde dejan de verse dibuja la curva de sensibilidad al contraste de su propio ojo. La curva se "
 "ve mejor desde un metro o más; si se aleja aún más, la zona que más sube se desplaza hacia la izquierda."},
{79, "Desvanecimiento de Troxler", "Ignaz Troxler", 1804,
 "Fije la mirada en la cruz sin mover los ojos. Al cabo de unos segundos, la mancha rosa y difusa "
 "de la derecha se desvanece en el gris.\n\n"
 "El ojo deja de responder a lo que no cambia. Un pequeño movimiento de los ojos basta para que reaparezca."},
{80, "La mancha ciega", "Edme Mariotte", 1660,
 "Tape el ojo izquierdo y mire la cruz con el derecho. Acérquese o aléjese despacio: cuando su distancia a "
 "la pantalla es unas tres veces y media la que separa la cruz del disco, el disco negro desaparece.\n\n"
 "De ese punto de la retina sale el nervio óptico, y allí no hay células sensibles a la luz."},
{81, "Relleno de la mancha ciega", "", 0,
 "Haga la prueba anterior con esta figura. Cuando el hueco cae en la mancha ciega, la línea no se "
 "interrumpe: la vemos continua.\n\n"
 "El ojo no ve un agujero; rellena la mancha con lo que la rodea."},
{82, "Extinción de Ninio", "Jacques Ninio y Kent Stevens", 2000,
 "En la rejilla hay doce puntos negros. Es difícil verlos todos a la vez: los que no están cerca "
 "de donde mira desaparecen.\n\n"
 "Lejos del centro de la mirada, las líneas grises se imponen a los puntos."},
{83, "Ilusión del resplandor", "Daniele Zavagno", 1999,
 "El cuadrado blanco de la izquierda, rodeado de grises que se aclaran hacia él, parece brillar con luz "
 "propia, como una lámpara. Es el mismo blanco que el de la página y el del cuadrado de la derecha, donde los "
 "degradados van al revés y nada brilla.\n\n"
 "Una luz intensa se ve rodeada de un halo que se oscurece al alejarse de ella: el ojo toma el blanco "
 "por una fuente de luz."},
{84, "Irradiación", "Hermann von Helmholtz", 1867,
 "El cuadrado blanco sobre fondo negro parece mayor que el cuadrado negro sobre fondo blanco, "
 "aunque los dos son del mismo tamaño.\n\n"
 "Las superficies claras parecen invadir las oscuras."},
{85, "Irradiación en un eclipse", "", 0,
 "Sobre fondo negro, un disco blanco tapado en parte por un disco negro deja una medialuna blanca, "
 "como el sol en un eclipse. A la derecha está la misma medialuna en negro sobre blanco: las dos son "
 "iguales, pero la blanca parece más gruesa y mayor.\n\n"
 "Es la irradiación de la página anterior: el borde blanco parece avanzar sobre el negro."},
{86, "Cuadrados anidados", "Victor Vasarely", 1966,
 "Veinticuatro cuadrados, uno dentro de otro, cada uno un poco más claro que el que lo rodea. Cada "
 "franja tiene un solo gris en toda su superficie, pero a lo largo de las diagonales aparece un "
 "aspa (una X) más clara que el resto.\n\n"
 "En las esquinas, cada franja gris tiene alrededor más superficie oscura que en los lados, y el ojo "
 "la ve más clara. El pintor Victor Vasarely usó este efecto en sus cuadros de los años sesenta, como "
 "*Arcturus II* (1966)."},
{87, "Contraste del contraste", "Charles Chubb, George Sperling y Joshua Solomon", 1989,
 "Los dos discos de textura son idénticos, cuadro por cuadro. El de la izquierda, rodeado de una "
 "textura muy contrastada, parece apagado y gris; el de la derecha, sobre un gris liso, parece "
 "tener mucho más contraste.\n\n"
 "El ojo no solo compara claridades: también ajusta el contraste de cada zona al de su alrededor."},
{88, "Cuadro negro enmascarado", "", 0,
 "Si se muestra el cuadro negro por muy breve tiempo y enseguida se presenta el marco negro con centro blanco, "
 "muchas personas no llegan a percibir el cuadro negro.\n\n"
 "Como ejercicio presione el botón “ejecutar” teniendo el cursor en el extremo izquierdo, seguramente no "
 "percibirá el cuadro negro debido al breve tiempo que le fue presentado. Moviendo el cursor hacia la derecha "
 "aumenta el tiempo de presentación. Después de mover el cursor, toque el botón “ejecutar”."},
{89, "Colores que brillan", "", 0,
 "Los cuatro cuadros de color y el gris del centro tienen la misma luminancia: en una pantalla ajustada "
 "al estándar sRGB, un fotómetro daría la misma medida en los cinco. Aun así, "
 "los colores parecen más claros y brillantes que el gris, sobre todo el rojo, el azul y el morado.\n\n"
 "Es el efecto de Helmholtz y Kohlrausch: cuanto más saturado es un color, más brillante lo vemos."},
{90, "Efecto Purkinje", "Jan Evangelista Purkinje", 1825,
 "Al atardecer, las flores rojas se apagan antes que las azules. Con poca luz, el ojo es más sensible "
 "al azul y al verde que al rojo. A la derecha, las mismas flores como se ven al anochecer.\n\n"
 "Compruébelo: en una habitación a oscuras, con el brillo de la pantalla al mínimo, espere unos diez "
 "minutos y mire un poco al lado de las flores de la izquierda, porque el centro de la retina no tiene bastones. "
 "Si la luz es lo bastante tenue (unas gafas de sol ayudan), el rojo se oscurecerá más que el azul."},
{91, "Inducción cromática con anillos", "Patrick Monnier y Steven Shevell", 2003,
 "Los anillos anaranjados de los dos discos tienen exactamente el mismo color. Entre anillos "
 "morados parecen rosados; entre anillos verde lima, de un naranja amarillento.\n\n"
 "Cada anillo naranja se tiñe del color de los dos anillos que lo tocan: es lo contrario del contraste. "
 "Patrick Monnier y Steven Shevell mostraron en 2003 que un fondo de anillos "
 "cambia un color mucho más que un fondo liso."},
{92, "Camuflaje", "", 0,
 "A la izquierda, una mariposa nocturna recortada sobre el cielo. A la derecha, la misma mariposa, con las "
 "mismas manchas, está posada en la corteza con la cabeza hacia arriba: búsquela. (Si no la encuentra: está algo a la "
 "derecha del centro de la corteza y un poco más abajo.)\n\n"
 "Sus manchas tienen el tamaño, la forma y los colores de las de la corteza, y cruzan el borde de la "
 "mariposa: sin un contorno que la separe, el ojo no distingue la figura del fondo. Solo la delatan una "
 "leve sombra difusa bajo las alas y, cuando ya se sabe dónde está, la simetría de sus manchas. Muchos animales se esconden así."},
{93, "Mezcla óptica", "", 0,
 "Puntos amarillos sobre un fondo rojo, vistos de lejos, se funden en naranja. Los pintores puntillistas, "
 "como Georges Seurat, pintaban así.\n\n"
 "A la izquierda los puntos se ven uno a uno; a la derecha son tan pequeños que casi se funden. Entorne los ojos o "
 "mire la figura desde el otro extremo de la habitación: también los de la izquierda tenderán a mezclarse."},
{94, "El arte óptico", "", 0,
 "En el siglo XX, artistas como Victor Vasarely y Bridget Riley pintaron cuadros con estos efectos: "
 "contrastes fuertes, líneas que vibran y superficies que parecen abombarse.\n\n"
 "En el centro de este tablero plano, las casillas se agrandan y se curvan como si estuvieran dibujadas "
 "sobre una bola: el tablero parece abombarse hacia usted."},
{95, "El ojo compara", "", 0,
 "Muchas de estas ilusiones nacen de lo mismo: el ojo no mide la luz, compara cada superficie con sus vecinas "
 "y con la luz que cree que la ilumina; así reconocemos una hoja blanca tanto al sol como a la sombra.\n\n"
 "A la izquierda, los dos cuadrados grises son iguales, pero el que está sobre negro parece más claro. A la derecha, en "
 "los cruces de las calles blancas aparecen manchas grises que desaparecen al mirarlas (rejilla de Hermann)."},

// ---- Ilusiones de movimiento y profundidad (96-109) ----
{96, "Qué es una ilusión de movimiento o de profundidad", "", 0,
 "Puede parecer que una figura quieta se mueve, o que un dibujo plano tiene profundidad.\n\n"
 "En esta sección veremos movimientos aparentes, figuras quietas que parecen girar, una habitación engañosa, "
 "un estereograma y varios ejercicios con figuras animadas."},
{97, "Deriva periférica", "Jocelyn Faubert y Andrew Herbert", 1999,
 "Mire el texto, no los discos, y parpadee o mueva un poco los ojos. Los discos parecen girar: el de "
 "la izquierda en el sentido de las agujas del reloj y el de la derecha al revés. Si mira uno de "
 "frente, se detiene.\n\n"
 "Cada trozo pasa poco a poco del negro al blanco y vuelve de golpe al negro, y el giro va siempre "
 "de lo oscuro a lo claro. Fraser y Wilcox ya habían visto en 1979 un efecto parecido."},
{98, "Enigma", "Isia Leviant", 1981,
 "Mire el punto del centro durante unos segundos. En los anillos violeta, que son lisos, parece "
 "circular algo muy deprisa, como agua que corre o coches en una pista.\n\n"
 "El pintor Isia Leviant creó esta figura en 1981. El flujo nace de los rayos finos que llegan a "
 "los anillos y de los pequeños movimientos que los ojos hacen aunque miremos fijamente. "
 "También en la ilusión de la cascada, que veremos al final de esta sección, parece moverse lo que está quieto."},
{99, "Agujero que se expande", "Akiyoshi Kitaoka", 0,
 "Mire el centro de la mancha negra. A la mayoría de las personas les parece que el agujero se "
 "agranda poco a poco, como si uno entrara en un túnel oscuro, aunque el dibujo está quieto.\n\n"
 "El borde difuminado del agujero y los anillos de puntos, cada vez más pequeños hacia el centro, "
 "imitan lo que vemos al entrar en un lugar oscuro. La figura es de Akiyoshi Kitaoka; en un estudio "
 "de 2022, Bruno Laeng, Shoaib Nabil y el propio Kitaoka comprobaron que, al mirarla, la pupila se "
 "dilata como ante la oscuridad."},
{100, "Serpientes giratorias", "Akiyoshi Kitaoka", 2003,
 "Los círculos de esta figura parecen girar lentamente, aunque el dibujo está quieto.\n\n"
 "El efecto depende del orden de los colores: cada círculo parece girar del negro hacia el azul y del "
 "blanco hacia el amarillo. Los círculos vecinos tienen el orden al revés y giran en sentido contrario. "
 "El círculo que mire fijamente se detiene."},
{101, "Ilusión de Ouchi", "Hajime Ouchi", 1973,
 "El disco central parece flotar y deslizarse sobre el fondo cuando mueve un poco los ojos o la cabeza.\n\n"
 "El disco y el fondo tienen rectángulos en direcciones perpendiculares. Cada rectángulo solo señala "
 "bien el movimiento a lo ancho, no a lo largo: al mover los ojos, el disco y el fondo parecen moverse "
 "de forma distinta y se separan. Hajime Ouchi publicó la figura en 1973 en un libro de diseños, que se editó en inglés en 1977."},
{102, "Habitación de Ames", "Adelbert Ames", 1946,
 "Vista por la mirilla, la habitación parece rectangular, y las dos personas del fondo, un enano y un gigante. "
 "En la habitación real, las dos personas miden lo mismo.\n\n"
 "La habitación está deformada (abajo a la izquierda, su planta; de trazos, la habitación que creemos ver; en rojo, las visuales): el rincón izquierdo está el doble de lejos que el derecho y es el doble de alto. Desde la mirilla los dos "
 "rincones se ven iguales; el ojo supone que la habitación es normal y atribuye la diferencia a las personas."},
{103, "Anillos oscilantes", "", 0,
 "Pulse “oscilar” y fije la mirada en el centro: la figura salta muy deprisa de un lado a otro, "
 "una distancia casi igual a la que separa dos anillos. En las diagonales aparecen cuatro aspas "
 "fantasmales, como las palas de una hélice, que no se están quietas. Pulse “parar” para detenerla.\n\n"
 "A la izquierda y a la derecha del centro, cada anillo cae donde estaba su vecino; arriba y abajo, se desliza a lo largo de sí "
 "mismo. En esas cuatro zonas los anillos se ven quietos; en las diagonales tiemblan, y de ahí nacen las aspas."},
{104, "Pares de anillos alternados", "", 0,
 "Dos dibujos quietos del mismo anillo, el segundo algo girado, mostrados uno tras otro, hacen ver un anillo "
 "que gira. Pulse “girar” en cada par.\n\n"
 "En el par de abajo hay además un disco central quieto: el giro del anillo induce en él un ligero giro "
 "en sentido contrario."},
{105, "Estereograma de puntos aleatorios", "Béla Julesz", 1960,
 "Cruce los ojos hasta que los dos puntos negros se conviertan en tres y mire el del centro: en el "
 "cuadro del medio aparece un cuadrado que flota delante del fondo.\n\n"
 "Los dos cuadros son iguales salvo ese cuadrado, desplazado dos puntos hacia la derecha en el segundo. "
 "Béla Julesz ideó estas figuras en 1960: la profundidad nace solo de la diferencia entre las "
 "imágenes de los dos ojos."},
{106, "Ilusión de Pinna", "Baingio Pinna y Robert Brelstaff", 2000,
 "Mire el punto central y acerque y aleje la cabeza de la pantalla. Los dos anillos parecen girar "
 "en sentidos contrarios.\n\n"
 "Los cuadrados de los dos anillos están inclinados en sentidos opuestos, y sus bordes negros y blancos, "
 "cambiados de lado."},
{107, "Espirales en giro contrario", "", 0,
 "Son dos espirales en espejo: al pulsar “girar”, giran en sentidos contrarios y ambas parecen crecer.\n\n"
 "Gire las dos, mire una de ellas medio minuto y pulse su “parar”: parecerá encogerse."},
{108, "Espiral de tres bandas", "", 0,
 "Pulse “animar” y mire el centro de la espiral de tres bandas unos treinta segundos: mientras gira, parece "
 "crecer. Después mire la figura de triángulos de colores de la derecha: aunque está quieta, parecerá "
 "encogerse, y algunas personas verán en ella pequeñas manchas que se desplazan."},
{109, "Cascada de rayas", "Robert Addams", 1834,
 "Pulse “animar” y mire el cuadrado rojo: las rayas bajan y el cuadrado, quieto, parece subir. "
 "Es movimiento inducido: el ojo toma por quieto el fondo que lo rodea.\n\n"
 "Siga mirando medio minuto y pulse “parar”: ahora las rayas, quietas, parecen subir. Es la "
 "ilusión de la cascada."},

// ---- Postimagen (110-117) ----
{110, "Postimagen de movimiento", "", 0,
 "La cascada de rayas de la página anterior deja una huella: una postimagen de movimiento. "
 "Después de mirar un movimiento largo rato, lo quieto parece moverse al revés.\n\n"
 "Pruébelo: vuelva a la página anterior, pulse “animar” y mire el cuadrado rojo medio minuto con las "
 "rayas en marcha. Después pulse “>>” y mire el cuadrado rojo del panel de la derecha: las rayas, "
 "quietas, parecen subir."},
{111, "La postimagen", "", 0,
 "Una postimagen es lo que seguimos viendo después de dejar de mirar una figura: un movimiento, como en "
 "la página anterior, o una imagen que aparece sobre lo que miramos después (por ejemplo, una pared blanca).\n\n"
 "Pruébelo: mire el punto del cuadrado rojo durante treinta segundos y después el del recuadro blanco: "
 "verá un cuadrado verde azulado.\n\n"
 "Se produce porque las células de la retina se cansan con el estímulo y tardan en recuperarse."},
{112, "Postimagen negativa", "", 0,
 "Mire fijamente el punto de la llave negra durante treinta segundos y después mire el punto del recuadro "
 "blanco. Verá una llave clara sobre un fondo algo más gris: el blanco y el negro, cambiados.\n\n"
 "Las zonas de la retina que recibieron más luz se han cansado y ahora responden menos."},
{113, "Postimagen de color", "", 0,
 "Mire el punto central de la bandera durante treinta segundos y después el punto del recuadro blanco. "
 "Verá la bandera de Francia: el amarillo se vuelve azul; el negro, blanco; y el turquesa, rojo.\n\n"
 "Cada color cansa a las células que lo perciben y deja ver su opuesto."},
{114, "Postimagen positiva", "", 0,
 "Si mira una luz intensa (nunca el sol) un instante y cierra los ojos, la ve un momento con sus colores reales.\n\n"
 "Pruébelo: en una habitación a oscuras y con el brillo al máximo, acérquese a la pantalla hasta que el "
 "recuadro oscuro llene la vista, mire la bombilla dos segundos, "
 "cierre los ojos y tápelos con las manos. "
 "Con una lámpara real el efecto suele ser más claro.\n\n"
 "Es una postimagen positiva: dura poco y aparece antes que la negativa."},
{115, "Color en una imagen gris", "", 0,
 "Mire el punto de la figura de colores durante treinta segundos y después el punto de la figura gris. "
 "La figura gris aparecerá coloreada durante unos segundos: el cielo azul, el prado verde, el sol "
 "amarillo y la casa roja.\n\n"
 "La postimagen pone los colores y el dibujo gris pone los bordes."},
{116, "Efecto McCollough", "Celeste McCollough", 1965,
 "Mire los dos cuadros de color por turnos, unos segundos cada uno, durante tres o cuatro minutos, "
 "recorriendo las rayas con la mirada. Después mire el cuadro de la derecha: sus rayas blancas se verán "
 "teñidas, las verticales de un verde pálido y las horizontales de rosa.\n\n"
 "Este efecto puede durar horas, y a veces días. No haga la prueba muchas veces seguidas."},
{117, "Ley de Emmert", "Emil Emmert", 1881,
 "Una postimagen parece más grande cuando la proyectamos sobre una pared lejana y más pequeña sobre "
 "una mano cercana. La imagen en la retina no cambia: el ojo la sitúa a la distancia de la superficie que mira.\n\n"
 "Pruébelo: mire el punto del disco rojo durante treinta segundos; después mire la palma de su mano "
 "y luego una pared lejana. El disco verde azulado que verá será pequeño en la mano y grande en la pared.\n\n"
 "Aquí termina el atlas: pulse “Índice” para volver a las familias."},
}};
// clang-format on

// How each classic figure is built, after its published construction: proportions, number of
// elements, angles, luminances and size on the page. PLAN.md lists these beside the pages so that a
// reviewer can hold a drawing against them. One row per page that has one, in page order.
struct Construction {
    int number;
    std::string_view text;
};

// clang-format off
constexpr Construction kConstructions[] = {
// ---- pages 1-30 ----
{1, "Tres figuras de 22,4 × 5,6 unidades bajo el texto, en tres grupos separados. Müller-Lyer: dos líneas de 4 unidades con aletas "
    "de 0,9 a 35°, de 0,09 de grueso, unidas en ángulo vivo: la punta de las flechas y el vértice entre las "
    "aletas abiertas caen justo en los extremos de la línea, así que las dos figuras miden lo mismo con una regla. Ebbinghaus: la figura de la página 11 a cuatro quintos: círculos centrales de radio "
    "0,44; seis círculos de 0,704 con centros a 1,64 (0,23 de hueco entre vecinos) y ocho de 0,2 a 0,76; "
    "entre las dos flores quedan 1,7 unidades, más que el diámetro de un círculo grande (1,41). Los "
    "tres grupos quedan a distancias iguales: 2,7 unidades de las flechas a la flor grande y de la flor "
    "pequeña al abanico, 1,6 veces el hueco entre las flores. Hering: 40 rayos de 0,035 unidades de grueso "
    "(un píxel oscuro a tamaño de lectura) en un rectángulo de 3,6 × 5,1, que empiezan a 0,22 del centro "
    "(un pequeño círculo libre), y dos rectas rojas paralelas de 0,058 de grueso (el rojo y el grueso de las de la página 19), a 1,4 unidades una de "
    "otra, una a cada lado del centro."},
{9, "Como en J. M. Baldwin (1895): dos líneas horizontales iguales, de 6,4 unidades y 0,1 de grueso, una "
    "sobre otra. Cada una toca por sus extremos el centro del lado interior de un cuadrado: arriba dos "
    "cuadrados grandes de 2,2 unidades de lado, abajo dos pequeños de 0,6; el hueco entre los cuadrados "
    "es la línea misma en los dos casos. La figura de abajo va 1,8 unidades a la derecha, para que los "
    "extremos de las líneas no queden alineados. Figura de 11 × 5 unidades bajo el texto."},
{11, "Como en la figura de Titchener (1901) de la ilusión de Ebbinghaus: dos círculos centrales iguales, "
     "dorados, de radio 0,55. Uno rodeado por seis círculos azules de radio 0,88 (1,6 veces el central) "
     "con centros a 2,05; el otro por ocho de radio 0,25 con centros a 0,95. Entre círculos vecinos queda "
     "siempre un hueco (0,29 unidades en la flor grande). La flor grande mide 5,9 unidades y la figura "
     "deja un 15 % de margen bajo el texto."},
{12, "Dos sectores de corona circular idénticos, del mismo color (dorado), uno encima de otro: radios "
     "de 5,5 y 8 unidades, 44° de abertura, con los centros en la misma vertical; el de abajo, 2,7 "
     "unidades más bajo, de modo que el borde corto (interior) del de arriba queda junto al borde largo "
     "(exterior) del de abajo, con un hueco de 0,2 unidades en el centro."},
{15, "Dos paneles iguales de 5,9 × 5 unidades, separados 0,6, con la misma luna de radio 0,6 en los dos. "
     "A la izquierda, la luna entera con su borde inferior sobre el horizonte, que está al 64 % de la "
     "altura; a lo largo de todo el horizonte, una hilera de casas y árboles lejanos, pequeños (de 0,14 a "
     "0,30 unidades de alto: a lo sumo un cuarto del diámetro de la luna) y separados 0,05, que pasa "
     "por delante de la luna: las casas y árboles que la tapan, a cuatro quintos de su altura, le cubren "
     "más o menos la séptima parte de abajo; debajo, un campo de franjas que se juntan en un punto de fuga bajo la luna. A la "
     "derecha, la luna sola en lo alto de un cielo vacío."},
{16, "Según «Turning the Tables» (R. N. Shepard, *Mind Sights*, 1990): dos tableros que son el mismo "
     "paralelogramo, uno girado 90°. Lados de 4,2 y 2,1 unidades (2:1) con 80° entre ellos; en la mesa "
     "de la izquierda el lado largo sube a 60° sobre la horizontal y el corto baja 20° hacia la derecha; "
     "en la de la derecha, el mismo tablero girado 90°. Tablero de 0,32 unidades de grosor, con sus caras "
     "visibles más oscuras; cuatro patas verticales de 1,75 unidades, metidas 0,22 desde las esquinas. "
     "Las dos mesas ocupan 10,5 × 6,4 unidades, todo el ancho de la página bajo el texto."},
{18, "Como en la figura de Zöllner (1860): seis líneas largas paralelas a 45°, de 7,4 unidades, a 1,6 "
     "unidades de distancia en horizontal (1,13 en perpendicular). Cada una lleva doce trazos cortos de "
     "0,7 unidades, horizontales en una línea y verticales en la siguiente, de modo que todos cortan su "
     "línea a 45° y las líneas vecinas se ven inclinadas en sentidos contrarios."},
{19, "Como en la figura de E. Hering (1861): 40 rayos grises (64) de 0,035 unidades de grueso que salen de "
     "un mismo punto, en el centro de un rectángulo de 10 × 5,4 unidades (empiezan a 0,2 unidades del centro "
     "para que no formen allí una mancha negra), y dos rectas rojas paralelas de "
     "0,058 unidades (unos 1,5 píxeles a tamaño de lectura), a 0,9 por encima y por debajo del centro, de "
     "lado a lado. La figura baja un poco en su espacio para dejar aire entre el texto y los rayos."},
{20, "Como en la figura de W. Wundt (1898): dos haces de 21 rectas grises (64) de 0,035 unidades que "
     "salen de los extremos izquierdo y derecho de un rectángulo de 10 × 5,4 unidades, a media altura, y "
     "llegan a la vertical del centro cada 0,27 unidades (cada una empieza a 0,7 unidades del punto del que sale, donde las vecinas "
     "quedan a un grueso de línea una de otra, para que allí no formen una cuña negra); dos rectas rojas paralelas del grosor de las de la "
     "página 19 (0,058), a 0,6 unidades por encima y por debajo del centro, de 7,7 unidades de largo: acaban "
     "justo dentro de los rayos exteriores de los haces, de modo que los rayos las cortan a todo lo largo."},
{21, "Como en W. D. Orbison (1939): 90 rayos de 0,035 unidades de grueso (un píxel oscuro a tamaño de "
     "lectura) que salen del centro de un "
     "cuadrado de 5,6 unidades de lado, que empiezan a 0,4 unidades del centro para que no formen allí una "
     "mancha negra; encima, centrado en el foco de los rayos, un cuadrado rojo de 3,2 "
     "unidades de lado y 2,25 píxeles de grueso a tamaño de lectura (unas 0,05 unidades), en rojo "
     "puro (255, 0, 0), como el de la página 22."},
{22, "Como en Ehrenstein (1925): 25 círculos concéntricos negros de 0,038 unidades de grueso, uno cada "
     "0,118 (radio exterior 2,95); encima, centrado, un cuadrado rojo puro de 3,4 unidades de lado (el 58 % "
     "del diámetro) y 2,5 píxeles de grueso a tamaño de lectura (unas 0,065 unidades), cuyos lados cortan los círculos con ángulos que cambian a lo largo de cada "
     "lado."},
{23, "Como en B. Bourdon, *La perception visuelle de l'espace* (1902): dos triángulos negros largos y "
     "estrechos, con un ángulo de 16° en la punta, que se tocan por ella a lados opuestos de una misma recta. "
     "La recta baja 12° hacia la derecha y lleva el borde superior del triángulo izquierdo y el inferior del "
     "derecho; cada triángulo mide 6 unidades a lo largo de ella. El otro borde de cada triángulo baja 4° "
     "menos, casi horizontal."},
{24, "Como en la lámina de J. Fraser (1908): diez anillos concéntricos de cuerda torcida, de radios en "
     "progresión geométrica (razón 1,18, del 0,72 al 3,2), cada uno tan ancho como el 34 % de la distancia "
     "al anillo interior y hecho de unas cien hebras alternas blancas y negras (menos en los anillos de "
     "radio menor que 1, para que ninguna hebra mida menos de 0,065 unidades a lo largo del anillo), cuyo "
     "borde exterior va girado 0,9 hebras respecto del interior. Dentro del primer anillo no hay cuerda: "
     "los sectores del fondo llenan el centro. Debajo, un fondo de 36 sectores verdes y amarillos por "
     "anillo, torcidos un sector de su borde interior al exterior y girados otro tanto de un anillo al "
     "siguiente, de modo que las casillas de un color forman brazos de espiral continuos que giran en el "
     "mismo sentido que las hebras. El fondo acaba justo fuera del último anillo. El disco ocupa el 86 % "
     "del alto libre a la derecha del texto."},
{25, "Como en la cuerda torcida de J. Fraser (1908): once cuerdas horizontales de 11,2 unidades de largo "
     "y 0,26 de grueso, a 0,39 de distancia entre ejes (0,13 de gris entre cuerdas vecinas), sobre un fondo gris medio (128) de 12 × 4,6 "
     "unidades. Cada cuerda alterna hebras negras y blancas de 0,26 unidades a lo largo de la cuerda, cuyos "
     "bordes forman con ella un ángulo pequeño, de 27° (cada hebra se desplaza dos grosores de cuerda "
     "de un borde al otro); las cuerdas vecinas, con la inclinación contraria. La figura ocupa el 90 % del alto de su espacio bajo el texto, arrimada a su borde superior, y acaba bien por encima de «continúa»."},
{26, "Una línea oblicua de 0,09 unidades de grueso que cruza muy inclinada, a 35° de la vertical (sube "
     "1,43 unidades por cada una hacia la derecha), por detrás de una franja gris (176) vertical de 1,4 "
     "unidades de ancho y 7,6 de alto; cuanto más agudo es el ángulo entre línea y franja, mayor es la "
     "ilusión. Cada tramo se extiende 2 unidades a un lado de la franja. A la derecha, A es la "
     "prolongación exacta del tramo izquierdo y B, paralela a ella, va 0,30 unidades más abajo, donde la "
     "ilusión sitúa la prolongación; B acaba 0,4 unidades antes (en horizontal), bastante más abajo que A, "
     "y cada letra queda justo a la derecha del extremo superior de su línea. La figura, de 6,4 × 7,6 unidades, a la derecha del texto, empieza por debajo de la línea del título."},
{28, "Dos variantes de la figura de la página 26, lado a lado: la misma línea de 0,08 unidades de "
     "grueso, a 35° de la vertical, interrumpida por una franja de 1,4 unidades de la que solo se dibujan "
     "trozos de sus bordes, de 1,5 unidades. A la izquierda, los trozos que forman ángulos agudos con la "
     "línea (el borde izquierdo por debajo de ella, el derecho por encima); a la derecha, los que forman "
     "ángulos obtusos. Cada tramo de línea se extiende 2 unidades (en horizontal) a un lado de la franja, como en la página 26, y en las dos "
     "variantes el tramo derecho es la prolongación exacta del izquierdo. Los centros de las dos variantes "
     "están a 8,5 unidades uno de otro: el espacio entre ellas (4,9 unidades) es más de tres veces el ancho "
     "de la franja."},
{29, "Tablero de 11,6 × 5 unidades: seis filas de doce baldosas de 0,97 unidades de ancho, negras y "
     "blancas alternas, cada fila desplazada media baldosa respecto de la anterior. Líneas de mortero "
     "negras de 0,06 unidades entre las filas, y un marco del mismo grosor alrededor del tablero (encima "
     "de la primera fila, debajo de la última y a los dos lados). El tablero mide el 95 % de lo que cabe en su espacio bajo el texto, con el borde superior en el mismo sitio, y acaba bien por encima de «continúa»."},
{30, "Como en R. L. Gregory y P. Heard (1979): el tablero de la página 29, "
     "del mismo tamaño, en el mismo lugar y con el mortero y el marco del mismo grosor (0,06 unidades, "
     "algo menos de una duodécima parte del alto de una fila); solo cambia el color del mortero: gris "
     "(136), entre el negro y el blanco de las baldosas."},

// ---- pages 31-58 ----
{31, "Como en los muros de la cafetería en espiral de A. Kitaoka, en coordenadas log-polares: trece "
     "anillos concéntricos de 56 baldosas negras y blancas alternas hasta un radio exterior de 3,05 unidades; "
     "cada anillo es el anterior ampliado 1,12 veces (unos 1 + 2π/56: su alto es el arco de una baldosa en su "
     "radio medio), de modo que todas las baldosas son casi cuadradas, desde el anillo interior (radio 0,71, "
     "centro vacío) hasta el borde. Líneas de mortero gris (136) de una décima parte del alto de su anillo, "
     "nunca menos de 0,022 unidades (un píxel a tamaño de lectura), también alrededor del primer y del último "
     "anillo. Cada anillo está girado media baldosa más que el anterior, siempre en el mismo sentido (el "
     "desplazamiento de medio ladrillo del muro de la cafetería, sin alternar)."},
{32, "Tres paneles con un campo de 4 unidades de ancho, centrados en un mismo eje horizontal y separados por 0,35 unidades, de baldosas negras y blancas alternas "
     "iguales en los tres (0,4 unidades de ancho por 0,36 de alto, casi cuadradas), diez por hilera, cada "
     "hilera desplazada media baldosa respecto de la anterior: nueve hileras con mortero gris medio (136) de "
     "0,036 unidades (un décimo del alto de una hilera) en un panel de 3,6 unidades de alto; nueve hileras "
     "con mortero negro del mismo grosor, del mismo tamaño; y siete hileras con mortero gris de 0,16 unidades "
     "(casi la mitad del alto de una hilera), en un panel de 3,8 unidades de alto. Cada panel lleva "
     "alrededor un marco de su propio mortero, del mismo grosor, fuera del campo de baldosas, de modo que cada "
     "hilera empieza y acaba en una baldosa entera o en media baldosa, como el muro de la página 30. Los tres "
     "rótulos van en una misma línea, debajo del panel más alto."},
{35, "Siete puntos negros de radio 0,13 en una recta horizontal, a 1,7 unidades uno de otro; cada uno dentro "
     "de un anillo azul de radio interior 0,62 y exterior 0,70, con el centro 0,55 radios interiores (0,34) "
     "por encima y por debajo de la recta, alternando. Cada punto queda a más de su propio radio del anillo."},
{36, "Como en los dameros inclinados de A. Kitaoka: un damero de ocho filas de diecisiete cuadros blancos y "
     "negros de lado 1, sin huecos. Dentro de dos esquinas de cada cuadro, un cuadradito del color contrario "
     "de lado 0,22, separado 0,05 de los bordes del cuadro. En cada cruce de una línea horizontal llevan "
     "cuadradito los dos cuadros de una diagonal, y la diagonal se alterna de una línea a la siguiente: los "
     "cuadraditos quedan en las dos esquinas derechas de cada cuadro en las filas impares y en las dos "
     "izquierdas en las pares. Cada línea parece inclinarse al revés que sus vecinas."},
{37, "Un marco cuadrado de grosor 0,16 girado 18°, tan alto como permite la página: ocupa todo el espacio a "
     "la derecha de una columna de texto estrecha, desde el título hasta el pie; sus esquinas quedan a 0,28 "
     "unidades de los bordes de arriba y de abajo de ese espacio (alto 6,16) y su lado mide 4,28. Debajo del texto, un marco "
     "recto más pequeño para comparar. "
     "En el centro de cada uno, una varilla roja vertical de 0,6 veces su lado. Witkin y Asch (1948) usaban "
     "un marco luminoso en una habitación a oscuras."},
{38, "Siete barras grises (142) del doble de alto que los huecos blancos que las separan. En cada hueco, "
     "quince cuñas negras triangulares: un cateto vertical que llena el hueco, otro de 2,75 huecos pegado a "
     "una de las barras y una hipotenusa que cruza el hueco a unos 20°; paso de 3 huecos. La fila empieza "
     "con una cuña justo en el extremo izquierdo de las barras y acaba con la última justo en el derecho. "
     "En un hueco las cuñas van pegadas a la barra de arriba, en el siguiente a la de abajo, y así "
     "alternando: dentro de un hueco todas tienen la misma orientación y sus inclinaciones se suman (si se "
     "alternaran dentro del hueco se anularían, como en el segundo dibujo de la página 39); de un hueco al "
     "siguiente la inclinación cambia de sentido, y las barras vecinas parecen converger o separarse."},
{40, "Fachada del Partenón: ocho columnas dóricas; diámetro inferior 0,44 de la distancia entre ejes y "
     "altura 5,5 diámetros (10,4 m por 1,9 m); el fuste se estrecha hasta 0,65 del diámetro inferior. Perfil "
     "del radio a la altura h de una columna de altura H: r(h) = r0 - (r0 - r1)·(h/H)^5, con r0 el radio "
     "inferior y r1 = 0,65·r0: el fuste arranca vertical y solo se estrecha hacia arriba, nunca es más "
     "ancho que en su pie, y a 0,67 de su altura es 0,37·r0 más ancho que con un estrechamiento recto, una "
     "éntasis exagerada (en el templo, menos de 0,02·r0). Cada capitel dórico: un equino (un cojín "
     "que se abre desde lo alto del fuste casi hasta el ancho del ábaco) bajo un ábaco cuadrado, inclinado "
     "según la pendiente de la cara inferior del arquitrabe, que sigue la curva del suelo. "
     "Entablamento de un tercio de la altura de la columna: arquitrabe y friso de igual altura, separados por "
     "una línea, hasta el borde exterior de los ábacos, y encima una cornisa de 0,12 unidades "
     "que sobresale 0,25 del friso a cada lado y sobre la que descansa el frontón, inclinado 13,5°; tres escalones. El estilóbato y el entablamento suben en el centro "
     "un 4 % de la anchura de la fachada (en el templo, unos 6 cm en 31 m: curvas exageradas unas veinte "
     "veces). Una recta roja, tangente a los extremos del escalón inferior, muestra la curva."},
{42, "Tres figuras de 4,2 unidades de alto, una junto a otra y separadas por huecos iguales: una recta "
     "oblicua que cruza una franja gris vertical de 0,9 unidades a 35° de sus bordes, como en la página 26, "
     "desde lo alto de la franja hasta su pie (Poggendorff); dos rectas que convergen hacia arriba con dos "
     "barras rojas iguales entre ellas (Ponzo), y un muro de la cafetería de 4,4 × 4,2 unidades: ocho "
     "hileras de diez baldosas casi cuadradas, cada hilera desplazada media baldosa respecto de la anterior, "
     "con mortero gris (136) de una décima de hilera y un marco del mismo mortero, como en la página 30."},
{43, "Un cubo de Necker (cara de 3,42 unidades, desplazada 1,18 en diagonal) y la copa de Rubin de la "
     "página 46, del mismo alto (4,6 unidades) y centrados en el mismo eje horizontal."},
{45, "Cinco peldaños cuadrados (huella = contrahuella) vistos de lado forman un perfil en zigzag que sube "
     "hacia la derecha; una copia idéntica del perfil, desplazada por una diagonal larga hacia arriba y a la "
     "izquierda (unos 100° respecto de la pendiente de la escalera), y una recta une cada esquina con su copia. "
     "La pared lateral (el perfil cerrado por una vertical bajo el último peldaño y por el suelo) se dibuja "
     "solo en uno de los dos perfiles. Solo líneas, ninguna cara rellena."},
{46, "Como en la figura de E. Rubin (Synsoplevede Figurer, 1915): un campo negro de 5,4 × 6 unidades y, en "
     "medio, una copa blanca simétrica cuyos dos bordes son el mismo perfil reflejado: frente, ceja, nariz, "
     "labios, barbilla, cuello y pecho. El borde de la copa (las frentes) es su parte más ancha, 3,2 "
     "unidades; las puntas de las narices, su parte más estrecha, 1,6; labios y barbilla quedan un poco "
     "por detrás de la nariz (1,7 y 1,8), y el pie (el pecho) vuelve a ensancharse hasta 3,1. Un marco "
     "negro de 2 píxeles a tamaño de lectura rodea el campo y cierra la copa arriba y abajo."},
{47, "Un solo contorno cerrado, según el dibujo de *Fliegende Blätter* (1892) que reprodujo Jastrow (1899): "
     "una cabeza redondeada, tan alta como ancha, cuyo extremo derecho es un hocico redondeado con una "
     "muesca (la boca del conejo) justo debajo de la punta, a algo menos de la mitad de la altura de la cabeza; de la muesca, una sola curva convexa y ceñida baja por "
     "la barbilla y la mejilla hasta el fondo de la cabeza y sube por la garganta, sin cuello ni corte "
     "recto. A la izquierda, dos lóbulos de punta redondeada (el pico del pato, las orejas "
     "del conejo), que se curvan un poco hacia arriba hacia la punta, más orejas que pico; el de arriba unas 1,3 "
     "veces más ancho en la base que en la punta (0,7 unidades de ancho en la punta); el de abajo, 0,63 en la "
     "punta, se estrecha donde se une a la cabeza (unas 0,7 unidades, frente a 0,76 a media longitud), como la "
     "base de una oreja, sobre una hondonada honda y una nuca redondeada; los dos, separados por una "
     "rendija que se abre en una V estrecha hacia las puntas y acaba en la cabeza; el de arriba mide unas 2,2 "
     "unidades desde el fondo de la rendija y el de abajo unas 1,7, tres cuartos del de arriba; el de "
     "arriba se une a la coronilla por una hondonada cóncava de unas 0,2 unidades, donde nacen las orejas del conejo. Un ojo negro por encima y a la derecha del final de la rendija. Solo "
     "curvas, sin ángulos salvo la muesca de la boca."},
{48, "Cuatro filas de una unidad de alto, en un rectángulo de 12,5 × 4 unidades. Cada flecha tiene un "
     "astil de 1,5 unidades de largo y una fila de alto, y una punta triangular de una unidad de largo cuyas "
     "aletas entran media fila en las filas vecinas (la base de la punta mide dos filas). Filas de flechas "
     "negras hacia la derecha alternan con filas de flechas blancas hacia la izquierda, que son las mismas "
     "flechas giradas media vuelta: cada punta blanca encaja entre las aletas de las dos puntas negras de "
     "encima y de debajo, y la punta de cada flecha toca la cola de la siguiente. Las piezas cubren el plano "
     "sin huecos ni solapes. Los lados del rectángulo cortan los astiles por la mitad, así que las flechas "
     "de los dos colores quedan cortadas por igual. Dos filas negras y dos blancas, la negra arriba y la "
     "blanca abajo: girado media vuelta sobre su centro, el mosaico cambia de color, así que los dos colores "
     "tienen tantas flechas y tanta área (la mitad cada uno)."},
{50, "Tres vigas de sección cuadrada (lado 1) y longitud 5, a lo largo de los tres ejes, en proyección "
     "isométrica: los puntos que difieren en un múltiplo de (1, 1, 1) coinciden en el dibujo, y el final de "
     "la tercera viga se une al principio de la primera. Caras de tres tonos de ocre (claro arriba, medio y "
     "oscuro a los lados); el triángulo llena el espacio junto al texto, centrado en él."},
{51, "Seis rectas paralelas, equidistantes y de la misma longitud, recorren toda la figura. A la "
     "izquierda, cada par (1-2, 3-4, 5-6) es el borde superior e inferior de un diente cilíndrico que acaba "
     "en una elipse; a la derecha, las seis son las aristas de una sola pieza en forma de U: las rectas 1-2-3 "
     "son la arista superior trasera, la superior delantera y la inferior del brazo de arriba, y 4-5-6 las "
     "del brazo de abajo. Al final de las rectas, una vertical cierra el hueco entre los brazos (de la 3 a "
     "la 5), y un bloque de 0,8 unidades los une: las rectas 1, 2 y 6 siguen a lo largo de él, y la cara "
     "delantera acaba en una vertical, con la arista oblicua de la cara superior encima."},
{53, "Un solo campo de 10,6 × 4,4 unidades, negro en su mitad izquierda y blanco en la derecha, con un "
     "contorno gris fino; las dos mitades se tocan en un borde recto. Dos cuadrados del mismo gris (128) de "
     "0,9 unidades de lado, uno en cada mitad, con el centro a 1,8 unidades a cada lado del borde, de modo "
     "que se comparan uno junto al otro."},
{55, "Dos campos iguales, rojo y verde saturados, de 6,6 por 4,4 unidades, separados 0,4 unidades y "
     "tan grandes como permite el espacio, con un cuadrado gris en el centro de cada uno, de lado un sexto "
     "del ancho del campo (1,1 unidades). Rojo (224, 64, 64), verde (44, 140, 60) y gris (124) tienen la "
     "misma luminancia relativa, 0,20 (ley de Kirschmann: la inducción de color es máxima cuando el gris "
     "solo difiere del fondo en el tono). El borde de cada cuadrado es difuso, como lo deja el papel de "
     "seda que refuerza la inducción: cinco escalones de 0,02 unidades, a caballo sobre el borde, pasan "
     "del color del campo al gris, mezclados en luz lineal para que todos tengan la misma luminancia."},

// ---- pages 59-85 ----
{59, "Ilusión de White (1979): una red de 24 rayas horizontales, negras y blancas por turnos, de 0,2 unidades "
     "(unos 8 píxeles al tamaño de lectura), en un rectángulo de 10 × 4,8 unidades. Doce barras del mismo gris "
     "medio (128), de una raya de alto y cuatro de largo, sustituyen a trozos de raya: seis en las rayas negras, "
     "a un cuarto del ancho desde la izquierda, y seis en las blancas, a un cuarto desde la derecha, en las "
     "rayas 7.ª a 18.ª (una prueba mide que los dos grises son iguales)."},
{61, "Ocho franjas verticales iguales, cada una de un gris uniforme, en escalones iguales del 25 al 225: "
     "la más clara sigue distinguiéndose del blanco de la página. La escalera ocupa todo el ancho de la "
     "página bajo el texto."},
{62, "Rectángulo de 11 × 3 unidades de gris 128, con el borde en el centro y de arriba abajo, de modo que "
     "cada mitad es una región cerrada y sus extremos quedan lejos del borde. A cada lado del borde, una "
     "rampa de 1 unidad (menos de una quinta parte de su mitad): a la izquierda sube hasta 188 (128 + 60) y a la derecha baja hasta "
     "68 (128 − 60), con caída casi exponencial (e^−3 a lo largo de la rampa), de modo que las dos mitades "
     "son exactamente simétricas y los bordes de arriba y de abajo, rectos (unas pruebas lo miden)."},
{63, "Rejilla de Hermann: 7 × 7 cuadrados negros sobre blanco, que dejan 6 × 6 = 36 cruces interiores, en un "
     "campo de 5,8 × 5,8 unidades; cuadrados de 0,64 unidades y calles de 0,17, 0,26 veces el lado del "
     "cuadrado."},
{64, "Rejilla centelleante (Schrauf, Lingelbach y Wist, 1997): 10 × 10 cruces de calles grises (128) sobre "
     "negro, a unos 25 píxeles uno de otro al tamaño de lectura; cada calle mide un cuarto de ese paso y en "
     "cada cruce hay un disco blanco de 1,55 veces el ancho de la calle."},
{65, "Treinta y seis radios negros de 0,04 unidades de grueso (unos 2 píxeles al tamaño de lectura) "
     "que van de 0,62 a 2,9 unidades del centro, en una figura de 6 × 6 unidades: el hueco central mide "
     "algo más de la cuarta parte de la longitud de los radios."},
{66, "La cruz y su cursor son los del ejercicio. Bajo el texto, en cursiva, la página añade qué mirar: "
     "«Fíjese en el centro de la cruz: parece más luminoso que el blanco de la pantalla.»"},
{67, "Rejilla cuadrada de 21 × 21 líneas negras de 0,024 unidades (algo más de 1 píxel al tamaño de "
     "lectura) separadas 0,3 (unos 15 píxeles); dentro de un círculo de radio 1,65, que no se dibuja, "
     "los mismos tramos son rojos (240, 24, 40), y cada línea cambia de color justo donde lo cruza, como "
     "en las rejillas de van Tuijl (1975). La rejilla ocupa la mitad derecha de la página."},
{68, "Como en las figuras de Pinna, Brelstaff y Spillmann (2001): un contorno morado oscuro (88, 16, 120) "
     "y, pegada a él por dentro, una línea naranja clara y saturada (255, 176, 24), las dos del mismo "
     "grueso, 0,076 unidades (unos 4 píxeles al tamaño de lectura); el contorno ondula en 42 ondas "
     "regulares de 0,065 unidades de amplitud sobre una forma redondeada de 4,9 unidades de "
     "ancho y 3,6 de alto; las dos figuras, separadas por 0,8 unidades, dejan blanco alrededor para que el "
     "tinte se extienda. A la derecha, la "
     "misma forma con el naranja fuera y el morado dentro, como comparación. Interior y fondo, blanco "
     "puro (una prueba mide el grueso de las líneas y el blanco del interior)."},
{69, "Dos paneles iguales de 5 × 4,4 unidades, del mismo rojo (212, 42, 42), separados por 0,6 unidades "
     "(unos 20 píxeles al tamaño de lectura) y rodeados cada uno por un marco fino gris medio (128). Cada "
     "uno lleva 15 líneas horizontales de 0,08 unidades cada 0,29, centradas en su panel (el mismo rojo "
     "arriba que abajo): negras a la izquierda, blancas a la derecha."},
{70, "Dos campos iguales de 41 rayas horizontales (unos 5 píxeles cada una al tamaño de lectura) que "
     "alternan color y negro: amarillo (244, 208, 30) a la izquierda, azul (42, 79, 216) a la derecha. En el "
     "centro de cada campo, diez barras del mismo naranja (216, 90, 46) ocupan el lugar de las rayas negras, "
     "cada una entre dos rayas de color (una prueba mide que los dos naranjas son iguales)."},
{71, "Tablero de 7 × 7 casillas visto desde arriba y de lado, sobre una losa; casillas oscuras de gris 120 y "
     "claras de gris 200. Un cilindro verde de radio 0,8 casillas, iluminado desde arriba a la derecha, "
     "proyecta sobre el suelo una sombra en banda de extremos redondeados, de 3,9 casillas de largo, hacia "
     "abajo a la izquierda; bajo una luz amplia, la banda se ensancha al alejarse del pie, del ancho del "
     "cilindro (1,6 casillas) a vez y media ese ancho (2,4 casillas) a 2 casillas del pie, con borde suave "
     "que también se ensancha; en la sombra plena la luz se reduce a 0,6 y B y sus cuatro vecinas quedan "
     "dentro de ella. La misma luz da al cilindro su lado claro a la derecha y a la losa su cara derecha "
     "más clara (gris 100) que la izquierda (gris 60). "
     "A es una casilla oscura al descubierto y B una clara en plena sombra: 200 × 0,6 = 120, el mismo gris "
     "que A (una prueba lo mide en la página dibujada). El tablero ocupa más de la mitad del ancho de la página."},
{72, "Ilusión del tablero (De Valois y De Valois, 1988): dos tableros de 19 × 19 casillas blancas y negras de "
     "unos 9 píxeles al tamaño de lectura (el efecto pide casillas pequeñas), separados por el ancho de 13 casillas; cada "
     "tablero ocupa casi todo el alto libre bajo el texto, algo por encima del centro para quedar lejos de «continúa». "
     "En la casilla central, el "
     "mismo gris (128): a la izquierda en el sitio de una casilla negra, a la derecha en el de una blanca "
     "(una prueba mide que los dos grises son iguales)."},
{75, "Escena iluminada por suma de dos luces, calculada en luz lineal: una lámpara roja delante a la "
     "izquierda, baja (30° de la línea de mirada, 22° sobre el suelo), y una blanca delante a la derecha, "
     "más alta (25° y 42°). En el suelo, la roja aporta (0,666; 0; 0) y la blanca (0,165; 0,165; 0,165), "
     "una quinta parte del rojo del suelo: el suelo, con las dos, es de un rojo franco (235, 113, 113). La "
     "sombra de la lámpara roja solo recibe luz blanca y es gris neutro (113), el verde y el azul del propio "
     "suelo, con el 77 % de su claridad (L*), para que se note su color más que su oscuridad; como la "
     "lámpara roja está baja, esa sombra es larga y "
     "ancha. La de la blanca solo recibe luz roja y es un rojo más oscuro, (213, 0, 0). Las dos son más "
     "oscuras que el suelo, y el suelo es la suma de las dos (una prueba lo mide en la página dibujada). "
     "Cada sombra es la base del cilindro barrida sobre el suelo lejos de su lámpara, empieza bajo el pie "
     "y tiene un borde suave que se ensancha al alejarse de él; la sombra gris termina, borde incluido, "
     "al menos 0,5 unidades dentro del suelo, rodeada solo de rojo (una prueba lo mide). El suelo, de 6 × 4,95 unidades, "
     "lleva alrededor un ancho marco gris oscuro (55) de 0,35 unidades, para que el blanco de la página no "
     "lo toque ni sirva al ojo de referencia del blanco (una prueba lo mide). "
     "El cilindro, de radio 0,7 y alto 2 "
     "unidades, visto desde unos 33° sobre el suelo, recibe cada luz según el coseno del ángulo con su "
     "superficie: rojo a la izquierda, gris neutro a la derecha, sin escalones. El suelo ocupa la mitad "
     "derecha de la página."},
{77, "Sesenta y cuatro franjas verticales de 11/64 de unidad (unos 9 píxeles al tamaño de lectura), "
     "rojo (240, 20, 20) y verde (20, 140, 20) saturados y alternos, de la misma luminancia relativa "
     "(0,19; una prueba la mide en la página dibujada, con el ancho de las franjas). En el centro, una "
     "diana de once anillos del mismo ancho que las franjas, verde el exterior y verde el disco central, "
     "separada de las franjas por un anillo gris oscuro (40, 40, 40) de 0,03 unidades (1,5 píxeles)."},
{78, "Red sinusoidal de Campbell y Robson (1968): la frecuencia crece de forma exponencial de izquierda a "
     "derecha, de 1,5 a 96 ciclos a lo ancho del gráfico (unos 3,5 píxeles por ciclo al tamaño de lectura, "
     "para que las rayas más finas no vibren con los píxeles de la pantalla); "
     "el contraste baja de forma exponencial de abajo arriba, del 100 % a 1/400, sobre un gris medio (127,5). "
     "Arriba las rayas son más débiles que un escalón de gris de la pantalla: cada píxel pasa su error de "
     "redondeo a sus vecinos (difusión de Floyd y Steinberg), y la media de una zona pequeña sigue la onda "
     "(una prueba lo mide en la fila más alta). "
     "El gráfico es un cuadrado de algo más de media página de ancho; la página no lleva cabecera de familia."},
{79, "Campo gris (200) de 6 × 5 unidades. A la derecha del centro, una mancha rosa difusa (perfil "
     "gaussiano de 0,7 unidades, con el centro a 3,5 unidades del borde izquierdo del campo), mezclada en "
     "luz lineal hacia un rosa (255, 180, 200) de la misma luminancia relativa que el gris (0,58): solo el "
     "tono la separa del fondo, y su tinte se pierde en el gris mucho antes de cualquier borde. La cruz de "
     "fijación queda 2,9 unidades (el 48 % del ancho del campo) a su izquierda, a 0,6 unidades del borde "
     "izquierdo del campo."},
{80, "Como en la prueba de Mariotte: una cruz de fijación a la izquierda y un disco negro de 1 unidad de "
     "diámetro 7,33 unidades a su derecha, a la altura de la cruz. Mirada desde tres veces y media esa "
     "distancia, el disco queda a atan(1/3,5) = 15,9° del punto fijado, en medio de la mancha ciega del ojo "
     "derecho (de unos 13° a 18° hacia fuera y algo por debajo del horizonte; el disco abarca de 14,9° a "
     "17,0°). La cruz y el disco están en el mismo sitio que la cruz y el hueco de la página siguiente "
     "(una prueba lo mide)."},
{81, "La cruz de la página anterior y, a su derecha, una línea azul de 0,2 unidades de grueso que va de "
     "8° a 22° del punto fijado (a tres veces y media la distancia entre la cruz y el hueco), con un hueco "
     "de 0,82 unidades en el sitio del disco anterior, de 15,1° a 16,8°: el hueco cae dentro de la mancha "
     "ciega y los dos tramos de la línea asoman a los dos lados de ella (una prueba mide estos ángulos)."},
{82, "Como en Ninio y Stevens (2000): rejilla gris (140) de 17 × 17 líneas de 0,06 unidades cada 0,35, "
     "con una diagonal descendente en cada casilla; doce puntos negros de 0,09 unidades de diámetro (una vez "
     "y media el grueso de las líneas) en cruces repartidos por la rejilla. Todas las líneas rebasan las de "
     "los bordes en medio grueso, de modo que las esquinas del marco son rectas."},
{83, "Zavagno (1999) lo mostró con cuatro rectángulos en cruz, como la de la página 66; aquí, la forma "
     "cuadrada de los estudios posteriores del efecto de resplandor: un cuadrado blanco rodeado de cuatro trapecios con degradados lineales de gris que se unen en las diagonales, del negro "
     "(0) en el borde exterior al blanco (255) en el borde del cuadrado, en 256 escalones iguales. El "
     "cuadrado blanco mide un tercio del lado de la figura, y el marco de degradados es tan ancho como él. "
     "A la derecha, la misma figura con los degradados invertidos (blanco fuera, negro junto al cuadrado), "
     "como comparación. Las dos figuras, de 3,3 unidades de lado, están separadas por 1,1 unidades; el "
     "blanco de los dos cuadrados es el de la página (una prueba lo mide, y también los degradados)."},
{84, "Figura clásica de la irradiación (Helmholtz, 1867): un campo negro y un campo blanco de 5 × 4,4 "
     "unidades, separados por 0,6 unidades; en medio de cada uno, un cuadrado del color opuesto de 1,1 "
     "unidades de lado, un cuarto de la altura del campo (unos 55 píxeles al tamaño de lectura). La "
     "irradiación es un borde que avanza una distancia pequeña y fija, que se nota en un cuadrado pequeño "
     "y se pierde en uno grande. Los dos cuadrados son iguales (una prueba lo mide en la página dibujada)."},
{85, "Dos paneles cuadrados iguales, negro a la izquierda y blanco a la derecha. En cada uno, un disco del "
     "color opuesto, de radio 0,28 del lado del panel, tapado por un disco del color del fondo del mismo "
     "radio, como la luna tapa el sol, desplazado 0,36 radios hacia la derecha y 15° hacia arriba: queda "
     "una medialuna que en su parte más ancha mide el 18 % del diámetro del disco. Las dos medialunas son "
     "iguales (una prueba mide su área, su anchura máxima y su altura en la página dibujada)."},

// ---- pages 86-99 and 105 ----
{86, "Como los cuadrados anidados de Vasarely (*Arcturus II*, 1966), medidos por Troncoso, "
     "Macknik y Martinez-Conde (2005): 24 cuadrados concéntricos de gris uniforme, cada uno menor "
     "que el anterior en 1/24 del lado total y más claro en un escalón igual, del negro (0) del "
     "exterior al blanco (255) del centro. Cada franja mide unos 6 píxeles con la página a 632 de "
     "ancho. El cuadrado ocupa casi toda la altura libre de la página, a la derecha del texto."},
{87, "Como en Chubb, Sperling y Solomon (1989): dos campos iguales, de 50 por 44 cuadros de "
     "textura al azar, con un disco de 31 cuadros de diámetro en el centro de cada uno. Fuera del "
     "disco, el campo de la izquierda tiene contraste completo (16 grises repartidos por igual del "
     "8 al 248, media 128) y el de la derecha es gris liso de la misma media. Los dos discos tienen "
     "la misma textura, cuadro por cuadro, con el 40 % de ese contraste (grises de 80 a 176 "
     "alrededor de 128). Cada cuadro mide unos 5 píxeles con la página a 632 de ancho. Los cuadros "
     "de un mismo gris se dibujan como una sola figura, sin juntas entre vecinos."},
{88, "El cuadro, el marco, el cursor y el botón son los del ejercicio. Bajo el texto del ejercicio, en "
     "cursiva, la página añade dónde mirar: «Mire el espacio en blanco sobre el cursor: allí aparecerán el "
     "cuadro y el marco.»"},
{89, "Cinco cuadrados de 1,8 unidades, separados por 0,45, sobre una franja gris oscura (96) de "
     "12 × 3 unidades: rojo (255, 14, 0), azul (40, 122, 255), gris (128), verde (30, 148, 30) y "
     "morado (210, 24, 255). En colores sRGB los cinco tienen la misma luminancia relativa, 0,216 "
     "(una prueba la mide en la página dibujada); solo los cuatro de color están saturados."},
{91, "Como en Monnier y Shevell (2003): dos discos de 26 anillos de igual anchura, morado (154, "
     "60, 230) y verde lima (180, 230, 0) alternados, que se distinguen sobre todo por lo que "
     "estimulan los conos S. Del 7.º al 18.º anillo desde el centro, los de un color pasan a ser "
     "naranja (255, 150, 60), el mismo en los dos discos: en el de la izquierda sustituyen a los "
     "verdes, de modo que cada anillo naranja toca dos morados, y en el de la derecha a los "
     "morados, de modo que toca dos verdes. Cada disco mide 2,92 unidades de diámetro; cada "
     "anillo, unos 3,6 píxeles con la página a 632 de ancho (11 a tamaño completo). La caja de esta página es 100 twips más alta que las demás; los anillos se dibujan un "
     "poco achatados para que en ella se vean redondos."},
{92, "Camuflaje por igualación con el fondo: corteza de 7,7 × 3,8 unidades cubierta de manchas elípticas "
     "de cuatro pardos, 36 por unidad cuadrada, de 0,16 a 0,55 unidades de alto y 2,5 veces más altas "
     "que anchas, como las grietas de la corteza. La mariposa, vista desde arriba (2,9 unidades de envergadura), tiene un "
     "contorno de curvas suaves (solo quiebra en la raíz de cada ala y en la muesca entre ellas): alas "
     "anteriores de borde delantero curvo y punta roma, alas posteriores redondeadas, tórax y abdomen, y las antenas recogidas "
     "bajo las alas (no se ven en ninguna de las dos). Lleva manchas de la misma densidad, tamaño, "
     "forma y colores sobre el mismo pardo de fondo, también sobre el cuerpo, con los cuatro pardos "
     "repartidos por igual; un 80 % de las del ala derecha se repite en espejo en la izquierda, encima "
     "de las propias de esta. Las manchas de la corteza y las suyas cruzan su borde, que no tiene "
     "contorno; solo una sombra difusa, como la de una luz desde arriba: la silueta de la mariposa "
     "desplazada hacia abajo, menos la propia mariposa, en cuatro bandas anidadas (desplazamientos de 1,5, "
     "2,5, 3,5 y 4,5 píxeles con la página a 632 de ancho) que oscurecen la corteza un 10 %, 7,5 %, 5 % y "
     "2,5 %: dentro de ellas se vuelven a pintar el fondo y las manchas, oscurecidos, de modo que la textura "
     "sigue a través de la sombra, que corre como una sola región bajo el borde inferior de las alas "
     "posteriores y el abdomen, sin línea. Tiene "
     "la cabeza hacia arriba. Su centro está 0,65 unidades a la derecha del centro de la corteza "
     "y 0,35 por debajo. A la izquierda, a 0,3 de la corteza, la misma mariposa recortada sobre un cielo liso de 3,4 × 3,8 unidades."},
{94, "Tablero de 16 × 14 casillas cuadradas blancas y negras de 0,375 unidades, 6 × 5,25 en "
     "total, en un marco gris. Un círculo central de 0,82 de la media altura del tablero se abomba como una esfera vista de frente, a la "
     "manera de los cuadros de Vasarely: las distancias al centro crecen como el seno del ángulo en la "
     "esfera, hasta 60°. En el 25 % exterior del radio esa deformación se funde con el tablero "
     "plano con una curva que solo depende del radio y no deja de crecer, de modo que las líneas cruzan el "
     "borde del círculo sin quiebro; las casillas miden a lo largo del radio unas 2 veces más en el centro "
     "que donde más se estrechan, poco antes del borde."},
{95, "A la izquierda, dos cuadrados del mismo gris (128) de 1,5 unidades, un tercio del lado de su "
     "panel, sobre negro y sobre blanco, en paneles de 4,5 × 4,5 separados por 0,25. A la derecha, a "
     "0,6 de ellos, la rejilla de Hermann (1870): 6 × 6 cuadrados negros en un cuadro de 4,5 unidades, "
     "con calles blancas de una cuarta parte del lado de un cuadrado, a la altura de los paneles. La "
     "fila, centrada, es tan grande como cabe bajo el texto y acaba 200 unidades (unos 20 píxeles con "
     "la página a 632 de ancho) por encima de «continúa»."},
{96, "A la izquierda, una figura de Ouchi en un marco de 5,2 × 4 unidades, con 26 filas de ladrillos "
     "cuatro veces más largos que altos que llenan el marco. A la derecha, un pasillo en perspectiva "
     "central: la boca mide 5 × 4 unidades y la pared del fondo es la boca reducida a la quinta parte "
     "alrededor de su centro, de modo que las cuatro aristas van a un único punto de fuga. Las dos "
     "figuras tienen el mismo borde superior y el mismo borde inferior."},
{97, "Dos discos de 5,5 unidades de diámetro separados por 0,6, con un centro gris (128) de 0,65 "
     "unidades de radio y tres anillos de 0,7 de ancho divididos en trozos de diente de sierra "
     "(Faubert y Herbert, 1999): cada trozo mide una vez y media el ancho de su anillo y sube del "
     "negro (0) al blanco (255) en 24 escalones iguales de gris, para volver de golpe al negro. De "
     "un anillo al siguiente los trozos se desplazan medio trozo. En el disco de la izquierda el gris "
     "sube en el sentido de las agujas del reloj y en el de la derecha en el contrario: el movimiento "
     "aparente va de lo oscuro a lo claro. Los discos ocupan casi todo el ancho de la página."},

{98, "Un disco de 5,6 unidades de diámetro, casi toda la altura libre de la página, con 72 rayos "
     "negros y 72 blancos de igual anchura (2,5 grados cada uno) que convergen en el centro, como en "
     "el *Enigma* de Leviant (1981). Tres anillos lisos de color violeta (140, 90, 210), de 0,075 "
     "radios de ancho y bordeados por una línea azul oscura, cortan los rayos en ángulo recto a 0,40, "
     "0,63 y 0,86 radios. El centro, hasta 0,2 radios, es blanco con un punto negro para fijar la "
     "mirada."},

{99, "Como la figura del «agujero que se expande» de Akiyoshi Kitaoka, que estudiaron Laeng, Nabil y Kitaoka (2022): un "
     "campo cuadrado de 5,6 unidades, casi toda la altura libre de la página. En el centro, un "
     "agujero negro de 0,45 unidades de radio cuyo borde se aclara sin escalones visibles (40 "
     "anillos, perfil de coseno) hasta el blanco a 1,45 unidades. Alrededor, anillos de 28 puntos "
     "elípticos alargados a lo largo del anillo, como bolas sombreadas (negro en el centro, gris "
     "claro, 0,8 del blanco, en el borde, en 32 escalones suaves); cada anillo está 1,17 veces más lejos que el anterior y sus puntos son "
     "1,17 veces mayores, como la pared de un túnel en perspectiva, y va girado medio punto. Los "
     "anillos siguen hacia dentro por el borde difuminado, siete más, hasta hundirse en el negro: el "
     "más interior, a 0,51 unidades, tiene puntos de un tercio del tamaño de los del anillo a 1,54; donde el fondo es más oscuro que ese gris claro, el borde de cada punto tiene el gris "
     "del fondo, de modo que no queda ninguna franja blanca entre el agujero y los puntos."},

{105, "Como los estereogramas de Julesz (1960): dos cuadros de 44 por 44 puntos cuadrados, "
     "negros o blancos al azar con la misma probabilidad. El cuadro de la derecha repite el de la "
     "izquierda salvo un cuadrado central de 18 por 18 puntos, desplazado dos puntos hacia la derecha; la "
     "franja que deja al descubierto se rellena de nuevo al azar. Con los ojos cruzados, esa "
     "disparidad pone el cuadrado delante del fondo. Un punto negro sobre el centro de cada cuadro "
     "guía la fusión. Con la página a 632 × 453 píxeles, cada punto mide 4 × 4 píxeles y el cuadro "
     "de la derecha empieza 237 píxeles a la derecha del de la izquierda (61 de hueco), números "
     "enteros de píxeles, de modo que los dos cuadros se ven iguales punto por punto; los puntos "
     "negros de cada cuadro forman una sola figura, sin juntas entre vecinos."},

// ---- pages 100-117 ----
{93, "Dos paneles rojos iguales (5,3 × 3,6 unidades) con puntos amarillos al tresbolillo, sin blanco entre "
     "ellos; diámetro de cada punto, 1,2 veces el paso. Izquierda: paso de 0,3 unidades (unos 15 px a 632 px "
     "de ancho), puntos vistos uno a uno; derecha: paso de 3 píxeles justos con la página a 632 de ancho, para que las filas no formen "
     "franjas con las del monitor; casi se funden en naranja. "
     "Solo puntos enteros, todos dentro de su panel."},
{101, "Como la figura de Hajime Ouchi (*Japanese Optical and Geometrical Art*, 1973): campo de 6 × 5 "
      "unidades (unos 325 × 260 píxeles con la página a 632 de ancho, centrado en la columna de la figura) en damero de ladrillos negros y blancos cuatro veces más largos que anchos (0,52 × 0,13), "
      "tumbados; en el centro, un disco de 1,45 unidades de radio con el mismo damero de pie. El borde del "
      "disco es un círculo liso; los ladrillos que corta se recortan por él. El campo se corta a filas "
      "enteras y lo rodea un marco gris (154) de unos 5 píxeles con la página a 632 de ancho."},
{102, "Vista por la mirilla: perspectiva central de la habitación que el ojo cree ver, 4,8 m de ancho y 3 m "
      "de alto, el ojo a media altura y la pared del fondo a 4 m; suelo de cuadros de 0,4 m (12 × 4 a la vista, "
      "de 2,4 a 4 m de profundidad); dos ventanas iguales en la pared del fondo. La misma figura, del mismo "
      "color, en los dos rincones del fondo, de pie sobre la línea entre la pared y el suelo: en el rincón "
      "derecho mide 0,9 de la altura de la pared; en el izquierdo, al doble de distancia sobre la misma visual, "
      "la mitad de alto y de ancho. Planta a escala: la mirilla en el centro de la pared delantera; la pared "
      "derecha llega a 4 m; el rincón izquierdo del fondo está sobre la visual del rincón aparente, a 8 m de "
      "profundidad y 4,8 m a la izquierda: el doble de lejos que el derecho (y el doble de alto); de trazos, "
      "la habitación aparente; en rojo, las dos visuales. En la planta, cada persona (un círculo de 0,6 m) "
      "toca por dentro la pared del fondo, a 0,86 m de su rincón a lo ancho, lo mismo que en la vista. La primera de Ames suele fecharse en 1946; la idea "
      "viene de Helmholtz."},
{110, "Efecto consecutivo de movimiento (Addams, 1834): dos paneles iguales al campo de rayas de la página 109 "
      "en pequeño: sus proporciones (4320 × 3000 twips, aquí 5 × 3,47 unidades), once bandas horizontales iguales, "
      "negras y blancas alternas, negras la primera y la última, y su cuadrado rojo de fijación (372 twips, aquí "
      "0,43) en el mismo sitio: a 1920 twips del borde izquierdo del campo y a 1800 del superior, sobre el pie de "
      "la cuarta banda negra y la banda blanca de debajo. Dentro de los paneles "
      "no hay nada más: el de la derecha es el campo de prueba. Debajo de cada panel, como leyenda, una flecha: "
      "hacia abajo en el de la izquierda (las rayas de la página anterior) y hacia arriba en el de la derecha "
      "(lo que parecen hacer después del movimiento)."},
{112, "Dos recuadros de 5 × 3,8 unidades con borde gris, como en la página 111 y con la misma flecha "
      "entre ellos. En el de la izquierda, una llave negra tumbada de 3,9 unidades: un ojo en forma de "
      "anillo (radios 0,3 y 0,78), una caña de 0,34 de grueso con un collarín y, en la punta, un paletón "
      "de dos dientes de 0,9 y 0,6 unidades. Un punto rojo en la caña, en el centro del recuadro, y otro "
      "en el centro del recuadro blanco de la derecha."},
{113, "Bandera de tres franjas verticales iguales, amarillo (242, 210, 0), negro (16, 16, 16) y turquesa "
      "(0, 168, 168), de izquierda a derecha, 5 × 3,2 unidades, con un punto blanco en el centro; a su derecha "
      "un recuadro blanco del mismo tamaño con un punto negro. Sus complementarios dan la bandera de Francia: "
      "azul, blanco y rojo."},
{114, "Un campo oscuro (18, 20, 34) llena todo el espacio a la derecha del texto: desde debajo del título "
      "hasta el margen derecho y hasta unos 13 píxeles (a 632 píxeles de ancho) por encima de las letras de «continúa». En él "
      "cuelga de su cable una bombilla: un disco del blanco más puro de la pantalla (255, 255, 255), de "
      "una cuarta parte del ancho del campo (más de 55 píxeles de diámetro a 632 de ancho), con un "
      "portalámparas gris encima y un halo cálido de 3,3 radios que se funde con el fondo. Ningún blanco "
      "de la página a menos de 3,5 radios del centro de la bombilla."},
{117, "Ley de Emmert (1881): el tamaño aparente de una postimagen es proporcional a la distancia a la que "
      "se proyecta. Vista de lado: el ojo, una mano a unas 3,3 unidades de la pupila y una pared a unas 10,9 (la "
      "pared en el margen derecho del texto); las dos "
      "visuales forman un mismo cono, y la postimagen verde azulada, en la cara de cada superficie que mira "
      "al ojo, ocupa el cono a esa distancia (en la pared, unas 3,4 veces más alta que en la mano). A la "
      "izquierda, en su propio marco de 2,7 × 3,2 unidades que empieza en el margen del texto, el estímulo: un disco rojo de 2,3 unidades "
      "(unos 90 píxeles con la página a 632 de ancho) con un punto negro de fijación. El esquema mide 3,1 unidades de alto."},

{0, ""},  // end of the table
};
// clang-format on

QString fromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace

std::span<const PagePlan> pagePlan() { return kPlan; }

std::string_view construction(int number)
{
    for (const Construction& row : kConstructions)
        if (row.number == number && number != 0)
            return row.text;
    return {};
}

std::optional<PagePlan> planOf(int number)
{
    if (number < 1 || number > kPages)
        return std::nullopt;
    return kPlan[size_t(number - 1)];
}

QStringList paragraphs(const PagePlan& page)
{
    return fromUtf8(page.text).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
}

QString withoutMarkup(QString text) { return text.remove(QChar(kItalicMark)); }

namespace {

// The paragraphs joined by blank lines, each with its forced line breaks made spaces.
QString joinedParagraphs(const PagePlan& page)
{
    QStringList joined;
    for (const QString& p : paragraphs(page)) {
        QString line = p;
        joined << line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    return joined.join(QStringLiteral("\n\n"));
}

}  // namespace

QString plainText(const PagePlan& page) { return withoutMarkup(joinedParagraphs(page)); }

QString planMarkdown()
{
    QString md = QStringLiteral(
        "# Plan de páginas\n\n"
        "Generado a partir de `catalogue/plan.cpp`; no se edita a mano "
        "(`export-pages --plan catalogue/PLAN.md` lo vuelve a escribir).\n\n"
        "Algunas cosas son así por diseño del programa y no cambian de una edición a otra. En las "
        "páginas con ejercicios (3, 6, 14, 27, 33, 39, 56, 57, 66, 88, 103, 104, 107, 108 y 109), las "
        "figuras (animadas, movibles o fijas, como el anillo gris claro de la página 57 y el mortero verde "
        "de la 33), los controles, sus rótulos, su disposición y su estado al abrir la "
        "página (también la grafía de sus rótulos, como “lamina”, “visualizar de cómo” o las comillas "
        "rectas de \"iniciar\"); y los textos de las páginas 6, 14, 56, 57, 66 y 88, que se conservan tal "
        "como están, con sus espacios dobles y su puntuación, salvo faltas de ortografía evidentes. En las páginas 3 y 27 el dibujo de la página lleva solo el encabezado "
        "y “continúa”; la página 57 no lleva título aparte (lo nombra su texto); las páginas 4, 77 y "
        "102 no llevan “continúa”, y la 117 sí; la página 78 no lleva el encabezado de su familia, y el de la última familia es “Postimagen”. El "
        "rótulo verde “teoría 2” abajo a la izquierda está en todas las páginas.\n\n"
        "| Página | Ilusión | Autor | Año | Texto |\n|---:|---|---|---:|---|\n");
    for (const PagePlan& page : kPlan) {
        // The italic marks are Markdown's own.
        QString text = joinedParagraphs(page);
        text.replace(QStringLiteral("\n\n"), QStringLiteral("<br><br>"));
        text.replace(QLatin1Char('|'), QStringLiteral("\\|"));
        md += QStringLiteral("| %1 | %2 | %3 | %4 | %5 |\n")
                  .arg(page.number)
                  .arg(fromUtf8(page.title), fromUtf8(page.person),
                       page.year ? QString::number(page.year) : QString(), text);
    }
    md += QStringLiteral(
        "\n## Construcción de las figuras\n\n"
        "Cómo está construida cada figura clásica, según su construcción publicada: proporciones, "
        "número de elementos, ángulos, luminancias y tamaño en la página.\n\n"
        "| Página | Ilusión | Construcción |\n|---:|---|---|\n");
    for (const PagePlan& page : kPlan) {
        QString text = fromUtf8(construction(page.number));
        if (text.isEmpty())
            continue;
        text.replace(QLatin1Char('|'), QStringLiteral("\\|"));
        md += QStringLiteral("| %1 | %2 | %3 |\n").arg(page.number).arg(fromUtf8(page.title), text);
    }
    return md;
}

}  // namespace catalogue
