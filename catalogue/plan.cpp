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
{1, "Las ilusiones de distorsión", "", 0,
 "En una ilusión de distorsión vemos las cosas más largas o más cortas, más grandes o más pequeñas, "
 "torcidas o desviadas, aunque en el dibujo son iguales, rectas o paralelas. "
 "La regla dice una cosa y el ojo dice otra.\n\n"
 "Las tres figuras de abajo resumen esta sección: dos líneas iguales, dos círculos centrales iguales y "
 "dos rectas paralelas. Empezaremos con la longitud de las líneas y el tamaño de las figuras, seguiremos "
 "con rectas que parecen curvas o inclinadas y terminaremos con las correcciones del Partenón y con "
 "las explicaciones. Compruebe cada figura con una regla: la ilusión no desaparece aunque sepamos la verdad."},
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
 "La línea vertical y la horizontal miden lo mismo. Casi todos vemos la vertical más larga.\n\n"
 "La ilusión es mayor cuando la vertical se apoya en el centro de la horizontal, como en una T invertida: "
 "la línea que queda dividida parece más corta."},
{6, "Paralelogramo de Sander", "Friedrich Sander", 1926,
 "En el paralelogramo de Sander, la diagonal de la parte grande parece mucho más larga que la de la parte "
 "pequeña. En realidad las dos diagonales son iguales.\n\n"
 "Por medio de los cursores\ncambie la altura y la inclinación\nde los lados, para apreciar la\nilusión en distintas condiciones.\n\n"
 "Por medio de los cursores busque que las\ndos líneas se perciban iguales. Toque el\nbotón “validar”. Seguramente, dibujó la\n"
 "línea horizontal  mayor que la vertical para\ncompensar la ilusión de que se habló en la\npantalla anterior."},
{7, "Ilusión de Oppel-Kundt", "Johann Joseph Oppel y August Kundt", 0,
 "Un espacio dividido parece más largo que un espacio vacío de la misma longitud. Entre las marcas de la "
 "izquierda hay muchas divisiones; entre las de la derecha no hay ninguna.\n\n"
 "Las dos distancias son iguales. Cuantas más divisiones tiene un espacio, más largo lo vemos. "
 "Johann Joseph Oppel la describió en 1855 y August Kundt la estudió en 1863."},
{8, "Cuadrados de Helmholtz", "Hermann von Helmholtz", 0,
 "Los dos cuadrados son idénticos. El de rayas horizontales parece más alto y estrecho; el de rayas "
 "verticales parece más ancho.\n\n"
 "Es la misma idea de la página anterior: un espacio dividido se alarga en la dirección en que se suceden "
 "las divisiones."},
{9, "Ilusión de Baldwin", "James Mark Baldwin", 0,
 "Entre los cuadrados hay dos líneas de igual longitud. La que une los cuadrados pequeños parece más larga "
 "que la que une los cuadrados grandes.\n\n"
 "Comparamos cada línea con lo que tiene a su lado: junto a figuras grandes, una línea parece corta."},
{10, "Ilusión de Delbœuf", "Joseph Delbœuf", 1865,
 "Los dos círculos negros son iguales. El que está rodeado por un anillo cercano parece mayor que el que "
 "está solo.\n\n"
 "Si el anillo se aleja mucho del círculo, el efecto se invierte y el círculo parece más pequeño."},
{11, "Ilusión de Ebbinghaus", "Hermann Ebbinghaus", 0,
 "Los dos círculos centrales tienen el mismo tamaño. El que está rodeado de círculos grandes parece "
 "pequeño; el que está rodeado de círculos pequeños parece grande.\n\n"
 "El ojo no mide los tamaños solos: los compara con lo que los rodea."},
{12, "Ilusión de Jastrow", "Joseph Jastrow", 1889,
 "Las dos figuras en forma de arco son exactamente iguales. Sin embargo, la de abajo parece más grande.\n\n"
 "Comparamos el borde corto de una figura con el borde largo de la otra, que está justo al lado, "
 "y esa comparación nos engaña."},
{13, "Ilusión del pasillo", "", 0,
 "Las dos bolas rojas del pasillo tienen el mismo tamaño en la pantalla. La más lejana parece mucho más grande.\n\n"
 "Las líneas que se juntan nos hacen ver profundidad. Una figura que está lejos y ocupa lo mismo que una "
 "cercana tiene que ser más grande, y así la vemos."},
{14, "Ilusión de Ponzo", "Mario Ponzo", 1911,
 "Entre dos líneas que se acercan, como los rieles de una vía, el segmento de arriba parece más largo que "
 "el de abajo, aunque los dos son iguales. Mario Ponzo la describió en 1911.\n\n"
 "Ejercicio.\nEn la figura de la izquierda, por medio del cursor, modifique\nla longitud del segmento inferior "
 "hasta que perciba que los\ndos segmentos son iguales.  Después toque el botón\n“Comparar” para visualizar el "
 "resultado del ejercicio."},
{15, "Ilusión de la luna", "", 0,
 "La luna llena parece enorme cuando sale por el horizonte y pequeña cuando está alta en el cielo. "
 "Una fotografía muestra que su tamaño es el mismo.\n\n"
 "Cerca del horizonte la comparamos con árboles, casas y montañas lejanas; en lo alto no hay nada con qué "
 "compararla. La explicación completa todavía se discute."},
{16, "Mesas de Shepard", "Roger Shepard", 1990,
 "Las dos tablas tienen exactamente la misma forma y el mismo tamaño: una es la otra girada. "
 "Parece imposible, pero puede comprobarlo midiendo en la pantalla los lados de las dos tablas.\n\n"
 "Las patas y los lados nos hacen ver las tablas en perspectiva, y el ojo corrige la profundidad que cree ver."},
{17, "Ilusión de la curvatura", "Samuel Tolansky", 0,
 "Los tres arcos pertenecen a círculos del mismo radio. El arco corto parece casi recto y el largo parece "
 "mucho más curvo.\n\n"
 "Cuando vemos solo un trozo pequeño de una curva, apenas notamos que se dobla."},
{18, "Ilusión de Zöllner", "Johann Karl Friedrich Zöllner", 1860,
 "Las líneas largas son paralelas. Los trazos cortos que las cruzan, inclinados a uno y otro lado, "
 "hacen que parezcan separarse y juntarse.\n\n"
 "Zöllner la descubrió en 1860 en un dibujo de tela estampada. Con este tipo de figuras empieza "
 "un grupo nuevo: ilusiones de dirección."},
{19, "Ilusión de Hering", "Ewald Hering", 1861,
 "Las dos líneas rojas son rectas y paralelas. Sobre un abanico de rayos parecen curvarse hacia fuera, "
 "alejándose del centro.\n\n"
 "Los rayos cortan las líneas en ángulos distintos, y el ojo agranda los ángulos agudos."},
{20, "Ilusión de Wundt", "Wilhelm Wundt", 0,
 "Es la ilusión de Hering al revés. Las líneas rojas, también rectas y paralelas, parecen curvarse hacia "
 "dentro porque los rayos se cruzan a los lados y no en el centro.\n\n"
 "El mismo mecanismo dobla las rectas en un sentido o en el otro."},
{21, "Ilusión de Orbison", "William Orbison", 1939,
 "El cuadrado está dibujado sobre un fondo de rayos. Sus lados son rectos y sus ángulos son rectos, "
 "pero parece deformado, con los lados torcidos.\n\n"
 "Las líneas del fondo se imponen a la figura que tienen delante."},
{22, "Cuadrado sobre círculos concéntricos", "", 0,
 "Sobre círculos concéntricos, un cuadrado perfecto parece tener los lados curvados hacia dentro.\n\n"
 "Es el mismo efecto de la página anterior con un fondo distinto: ahora las líneas del fondo son curvas "
 "y cortan el cuadrado en muchos ángulos."},
{23, "Ilusión de Bourdon", "Benjamin Bourdon", 0,
 "Los dos triángulos largos se tocan por la punta. Un borde de cada triángulo está sobre la misma línea "
 "recta, pero la vemos doblada en el punto de unión.\n\n"
 "Ponga una regla sobre el borde y compruebe que es recto."},
{24, "Espiral de Fraser", "James Fraser", 1908,
 "Parece una espiral, pero son círculos concéntricos. Siga uno de ellos con el puntero del ratón y volverá al punto "
 "de partida sin acercarse al centro.\n\n"
 "Cada círculo está hecho de trozos inclinados, como una cuerda torcida, sobre un fondo de rombos."},
{25, "La cuerda torcida", "", 0,
 "La pieza clave de la espiral de Fraser es la cuerda torcida: una línea formada por segmentos "
 "inclinados, claros y oscuros.\n\n"
 "Las tres cuerdas de la figura son horizontales y paralelas, pero cada una parece inclinarse hacia "
 "donde se inclinan sus segmentos: la de en medio hacia un lado y las otras dos hacia el otro. "
 "Sin esa inclinación no hay espiral."},
{26, "Ilusión de Poggendorff", "Johann Christian Poggendorff", 1860,
 "Una línea oblicua pasa por detrás de una franja. El tramo de la derecha continúa exactamente al de la "
 "izquierda, pero parece desviado hacia arriba.\n\n"
 "¿Cuál de las dos líneas de la derecha es la continuación? Compruébelo con una regla."},
{27, "Ilusión de Poggendorff: ejercicios", "", 0,
 "Dos ejercicios con una línea oblicua interrumpida por una lámina. En el primero, el grosor de la lámina "
 "y la inclinación de las líneas cambian la línea que parece continuar a la blanca. En el segundo, usted "
 "coloca las líneas donde le parecen alineadas y después comprueba el resultado."},
{28, "Variantes de Poggendorff", "", 0,
 "Si solo se dibujan los ángulos agudos entre la línea y la franja, la desviación se ve con claridad. "
 "Si solo se dibujan los ángulos obtusos, casi desaparece.\n\n"
 "Así se sabe que la ilusión nace sobre todo en los ángulos agudos."},
{29, "Ilusión de Münsterberg", "Hugo Münsterberg", 1897,
 "Un tablero de cuadros blancos y negros, con cada fila desplazada respecto de la anterior. "
 "Las líneas negras que separan las filas parecen inclinadas y forman cuñas.\n\n"
 "Todas las filas son rectas y paralelas."},
{30, "Ilusión del muro de la cafetería", "Richard Gregory y Priscilla Heard", 1979,
 "Richard Gregory y Priscilla Heard la estudiaron en 1979 en la pared de un café de Bristol. "
 "Las filas de baldosas son rectas y paralelas, pero parecen formar cuñas.\n\n"
 "La diferencia con el tablero anterior es una delgada línea gris entre las filas, como el mortero "
 "de una pared."},
{31, "El muro de la cafetería en círculo", "", 0,
 "Si el muro de la cafetería se dobla en anillos, los anillos parecen una espiral. Son círculos: "
 "siga uno con el dedo.\n\n"
 "Cada anillo está girado media baldosa respecto del anterior, siempre en el mismo sentido. Todas las "
 "líneas grises parecen inclinarse hacia el mismo lado, y la inclinación se acumula a lo largo de la "
 "vuelta, como en la espiral de Fraser."},
{32, "El papel de la línea gris", "", 0,
 "La ilusión del muro depende del mortero. Con una línea gris, de brillo intermedio entre el blanco y el "
 "negro, las filas parecen inclinarse.\n\n"
 "Si la línea es negra, como las baldosas oscuras, o si es muy gruesa, la ilusión se debilita."},
{33, "Muro de la cafetería: ejercicio", "", 0,
 "En este ejercicio puede ver cómo actúan sobre la ilusión del muro de la cafetería el ancho de las líneas "
 "que separan las capas de baldosas y el desplazamiento de las capas."},
{34, "Tablero abombado", "Akiyoshi Kitaoka", 0,
 "Es un tablero de ajedrez plano, con líneas rectas. Los pequeños cuadros blancos y negros colocados en "
 "las esquinas lo hacen parecer abombado, como un globo.\n\n"
 "Los cuadros pequeños actúan como los segmentos de la cuerda torcida: inclinan los bordes."},
{35, "Ilusión de Giovanelli", "Guido Giovanelli", 1966,
 "Los puntos negros están en una línea recta. Como cada uno está dentro de un círculo colocado a distinta "
 "altura, los puntos parecen subir y bajar.\n\n"
 "Situamos cada punto respecto de su círculo y no respecto de los demás puntos."},
{36, "Cuadros inclinados", "", 0,
 "Una cuadrícula de cuadros negros, con dos pequeños cuadros blancos en dos esquinas opuestas de cada uno. "
 "Las filas son horizontales y paralelas, pero parecen inclinadas, unas hacia un lado y otras hacia el otro.\n\n"
 "Compare dos filas vecinas: los cuadros pequeños ocupan las otras dos esquinas, y la inclinación cambia "
 "de sentido."},
{37, "Ilusión del marco inclinado", "Herman Witkin y Solomon Asch", 0,
 "La varilla del centro es vertical. Dentro de un marco inclinado parece inclinarse hacia el otro lado.\n\n"
 "Para decidir qué es vertical, el ojo tiene en cuenta el marco que rodea a la figura."},
{38, "Barras grises con cuñas", "", 0,
 "Cinco barras grises separadas por huecos blancos. En los huecos hay pequeñas cuñas negras.\n\n"
 "Las barras son rectas y paralelas, pero las cuñas las hacen parecer inclinadas hacia uno u otro lado."},
{39, "Barras con cuñas: inclinadas o rectas", "", 0,
 "Los dos dibujos tienen las mismas barras grises; solo cambia la posición de las cuñas negras. "
 "En uno las barras parecen inclinadas y en el otro, rectas. Pulse “iniciar” para ver los dos dibujos "
 "uno tras otro, y “parar” para detener el cambio."},
{40, "Correcciones ópticas del Partenón", "", 0,
 "Los arquitectos griegos conocían estas ilusiones. Una columna recta parece más delgada en el centro, "
 "y un suelo plano muy largo parece hundido.\n\n"
 "En el Partenón las ocho columnas de la fachada se estrechan hacia arriba con una ligera curva convexa, "
 "el éntasis, en lugar de una línea recta, y el suelo del templo se curva un poco hacia arriba en el centro, "
 "para que el templo se viera recto. En el dibujo las curvas están exageradas; la línea roja es recta."},
{41, "¿Por qué engaña la ilusión de Müller-Lyer?", "Richard Gregory", 0,
 "Una explicación muy conocida: las aletas se parecen a las esquinas de una casa. Las aletas abiertas "
 "recuerdan un rincón interior, que está lejos; las puntas de flecha, una esquina exterior, que está cerca.\n\n"
 "Si dos líneas forman en el ojo imágenes iguales, la que parece más lejana la vemos más grande. La explicación no cubre todos los casos, y la discusión sigue abierta."},
{42, "¿Por qué nos engañan estas figuras?", "", 0,
 "El ojo no mide: compara. Compara cada línea con las que la rodean, cada ángulo con su vecino y cada "
 "figura con la profundidad que cree ver.\n\n"
 "Casi siempre esas comparaciones nos ayudan a ver bien el mundo. En estas figuras, dibujadas a propósito, "
 "nos llevan a error."},

// ---- Ilusiones de ambigüedad (43-51): una figura, dos lecturas ----
{43, "Las ilusiones de ambigüedad", "", 0,
 "Una figura ambigua admite dos lecturas, y el ojo no puede decidirse. Vemos primero una y, de pronto, "
 "la otra. Nunca vemos las dos a la vez.\n\n"
 "En esta sección veremos cubos que cambian de orientación, figuras que cambian de fondo, "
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
 "en 1915 para estudiar la figura y el fondo.\n\n"
 "El borde pertenece a la copa o a los perfiles, pero nunca a los dos al mismo tiempo."},
{47, "Pato o conejo", "Joseph Jastrow", 1899,
 "Mirando hacia la izquierda es un pato con el pico abierto; mirando hacia la derecha, un conejo con las "
 "orejas hacia atrás.\n\n"
 "El dibujo apareció en 1892 en la revista alemana Fliegende Blätter. Joseph Jastrow lo usó en 1899 para "
 "mostrar que ver también es interpretar."},
{48, "Figura y fondo en un mosaico", "", 0,
 "En este mosaico no hay fondo: las piezas blancas y las negras tienen la misma forma. A veces vemos "
 "flechas negras que apuntan a la derecha sobre fondo blanco, y a veces flechas blancas que apuntan a la "
 "izquierda sobre fondo negro.\n\n"
 "Lo que tomamos por fondo parece seguir por detrás de la figura."},
{49, "Triángulo de Kanizsa", "Gaetano Kanizsa", 1955,
 "Vemos un triángulo blanco, más blanco que el fondo, tapando tres círculos negros y otro triángulo. "
 "Sin embargo, ese triángulo no está dibujado: sus bordes no existen.\n\n"
 "El ojo prefiere una figura que tapa a otras antes que tres círculos mordidos por casualidad."},
{50, "Triángulo de Penrose", "Lionel y Roger Penrose", 1958,
 "Cada esquina de este triángulo es correcta, pero el objeto entero no puede existir. Oscar Reutersvärd "
 "dibujó una figura así por primera vez en 1934; los Penrose la publicaron, sin conocerla, en 1958.\n\n"
 "El ojo interpreta el dibujo por partes y no nota la contradicción hasta que recorre la figura completa."},
{51, "El tridente imposible", "D. H. Schuster", 1964,
 "Por la izquierda tiene tres dientes redondos; por la derecha, dos brazos rectangulares. Las mismas "
 "seis líneas recorren la figura de un extremo a otro. Tape una mitad y cada parte tiene sentido; mire el conjunto y no lo tiene.\n\n"
 "Es el final de esta sección: el ojo acepta una lectura local aunque no encaje con el resto."},

// ---- Ilusiones de contraste (52-95): claridad, color y bordes ----
{52, "Las ilusiones de contraste", "", 0,
 "Un gris no tiene un brillo fijo: depende de lo que lo rodea. El mismo gris parece claro sobre negro "
 "y oscuro sobre blanco.\n\n"
 "En esta sección veremos el contraste de brillo y de color, los bordes que el ojo refuerza, las manchas "
 "que aparecen donde no hay nada y figuras que desaparecen."},
{53, "Contraste simultáneo", "", 0,
 "Los dos cuadrados pequeños tienen el mismo gris. Sobre el fondo negro parece claro; sobre el fondo "
 "blanco parece oscuro.\n\n"
 "Si tapa los fondos, por ejemplo con dos tarjetas, verá que los grises son iguales."},
{54, "Contraste sobre un degradado", "", 0,
 "La barra horizontal tiene el mismo gris de un extremo a otro. Como el fondo pasa del negro al blanco, "
 "la barra parece clara a la izquierda y oscura a la derecha.\n\n"
 "Cada punto de la barra se compara con el fondo que tiene al lado."},
{55, "Contraste simultáneo de color", "Michel Eugène Chevreul", 1839,
 "Los dos cuadrados del centro tienen el mismo gris. Sobre el fondo rojo parece verdoso; "
 "sobre el fondo verde parece rosado. El gris, el rojo y el verde son igual de luminosos: solo cambia el "
 "tono.\n\n"
 "El químico Chevreul lo estudió en una fábrica de tapices: los tintoreros creían que sus tintes fallaban."},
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
 "Las barras grises de la izquierda y las de la derecha son iguales. Las que están sobre las rayas negras "
 "parecen más claras que las que están sobre las rayas blancas.\n\n"
 "Aquí el efecto es el contrario del contraste simultáneo: el gris se acerca al de las rayas que tiene encima "
 "y debajo."},
{60, "Bandas de Mach", "Ernst Mach", 1865,
 "A la izquierda hay un gris oscuro uniforme, a la derecha uno claro, y entre ellos una rampa que pasa "
 "de uno a otro. Donde empieza la rampa vemos una franja más oscura que el gris de la izquierda, y donde "
 "termina, una más clara que el de la derecha.\n\n"
 "Ninguna de las dos franjas está en el dibujo. El físico Ernst Mach las describió en 1865: el ojo refuerza "
 "los cambios bruscos de la pendiente del brillo."},
{61, "Escalera de Chevreul", "Michel Eugène Chevreul", 0,
 "Una escalera de grises, cada uno uniforme. Cada franja parece más clara junto a la más oscura y más "
 "oscura junto a la más clara, como si tuviera un degradado.\n\n"
 "Es otro aspecto de las bandas de Mach: el refuerzo de los bordes."},
{62, "Ilusión de Cornsweet", "Tom Cornsweet", 1970,
 "Las dos mitades del rectángulo tienen el mismo gris. Solo en el centro hay un borde: un degradado claro "
 "a un lado y oscuro al otro.\n\n"
 "Ese borde basta para que toda la mitad izquierda parezca más clara. Tape el centro con un dedo y la "
 "diferencia desaparece."},
{63, "Rejilla de Hermann", "Ludimar Hermann", 1870,
 "En los cruces de las calles blancas aparecen manchas grises. Si mira un cruce de frente, "
 "su mancha desaparece, pero siguen las de los demás.\n\n"
 "En el centro de la mirada el ojo distingue detalles más finos, y allí la ilusión es más débil."},
{64, "Rejilla centelleante", "Schrauf, Lingelbach y Wist", 1997,
 "Con pequeños discos blancos en los cruces de una rejilla gris, aparecen puntos negros que se encienden "
 "y se apagan mientras la mirada recorre la figura.\n\n"
 "Es una variante de la rejilla de Hermann mucho más intensa."},
{65, "Ilusión de Ehrenstein", "Walter Ehrenstein", 1941,
 "Las líneas se interrumpen antes de llegar al centro. En el hueco vemos un disco más brillante que el "
 "blanco del fondo, con un borde que no está dibujado.\n\n"
 "El ojo completa un contorno y lo llena de luz."},
{66, "Cruz separable", "", 0,
 "Por medio del cursor separe las ramas de la cruz para visualizar la variación del efecto luminoso central."},
{67, "Color neón", "", 0,
 "Una rejilla fina de líneas negras que son rojas dentro de un círculo, un círculo que no está dibujado. "
 "Entre los tramos rojos el blanco parece teñido de rojo, como el resplandor de un tubo de neón.\n\n"
 "El color se extiende por el blanco hasta un borde que nadie ha dibujado."},
{68, "Efecto acuarela", "Baingio Pinna", 1987,
 "Una línea naranja por dentro de un contorno morado tiñe de naranja pálido toda la superficie encerrada, "
 "aunque el interior es blanco.\n\n"
 "El color se desborda desde la línea fina, como una acuarela que se corre."},
{69, "Asimilación de Bezold", "Wilhelm von Bezold", 0,
 "Los dos rojos son el mismo. Con líneas negras entre ellos parece oscuro; con líneas blancas parece claro.\n\n"
 "Cuando los detalles son finos, el color no contrasta con sus vecinos: se mezcla con ellos."},
{70, "Ilusión de Munker", "Hans Munker", 1970,
 "Las barras anaranjadas del centro tienen el mismo color a la izquierda y a la derecha. Entre rayas "
 "amarillas parecen más amarillas; entre rayas azules, más rojas.\n\n"
 "Es la asimilación de la página anterior, ahora con colores."},
{71, "Tablero de Adelson", "Edward Adelson", 1995,
 "Las casillas A y B tienen exactamente el mismo gris. A parece oscura y B clara, porque B está en "
 "la sombra del cilindro.\n\n"
 "El ojo descuenta la sombra: calcula el color de la casilla y no la luz que llega de ella."},
{72, "Grises que pertenecen a un grupo", "", 0,
 "Los dos cuadros grises son iguales. El de la izquierda ocupa el sitio de un cuadro negro: toca el "
 "blanco por sus cuatro lados y el negro solo por las esquinas. El de la derecha, al revés. Por el contraste "
 "de sus bordes, el de la izquierda debería parecer más oscuro; sin embargo, parece algo más claro.\n\n"
 "Cada gris se compara con las diagonales de cuadros a las que parece pertenecer, y no solo con el borde que toca."},
{73, "La luz viene de arriba", "", 0,
 "Los círculos de la izquierda parecen bultos y los de la derecha, hoyos. Son el mismo dibujo dado la vuelta.\n\n"
 "El ojo supone que la luz viene de arriba, como la del sol, y decide así qué está hundido y qué sobresale."},
{74, "Transparencia aparente", "Fabio Metelli", 0,
 "Cuatro grises bien elegidos bastan para ver una lámina transparente sobre dos cuadros.\n\n"
 "Ninguna parte del dibujo es transparente: el ojo explica los grises como una lámina que deja pasar parte de la luz."},
{75, "Sombras coloreadas", "", 0,
 "Si un objeto recibe luz blanca y luz roja, su sombra parece verde azulada, aunque allí solo llega luz blanca.\n\n"
 "La sombra se ve del color complementario del que la rodea."},
{76, "Rojo y azul a distinta profundidad", "", 0,
 "Sobre fondo negro, a la mayoría de las personas los círculos rojos les parecen más cerca que los azules, "
 "como si flotaran delante de la pantalla. A algunas les ocurre al revés.\n\n"
 "El ojo desvía la luz roja y la azul de manera distinta, y como cada pupila está algo descentrada, el "
 "desvío es opuesto en los dos ojos: el cerebro lo toma por una diferencia de distancia."},
{77, "Colores que vibran", "", 0,
 "Franjas de colores complementarios, con el mismo brillo, parecen vibrar en sus bordes. "
 "La mirada no encuentra dónde detenerse.\n\n"
 "Los pintores del arte óptico aprovecharon este efecto."},
{78, "Curva de Campbell y Robson", "Fergus Campbell y John Robson", 1968,
 "Hacia la derecha las rayas son más finas y hacia arriba, más tenues. A la misma altura todas tienen el "
 "mismo contraste, pero en el centro parecen subir más que en los extremos.\n\n"
 "El borde donde dejan de verse dibuja la sensibilidad de su propio ojo."},
{79, "Desvanecimiento de Troxler", "Ignaz Troxler", 1804,
 "Fije la mirada en la cruz sin mover los ojos. Al cabo de unos segundos, la mancha rosa y difusa "
 "de la derecha se desvanece en el gris.\n\n"
 "El ojo deja de señalar lo que no cambia. Un pequeño movimiento de los ojos basta para que reaparezca."},
{80, "La mancha ciega", "Edme Mariotte", 1660,
 "Tape el ojo izquierdo y mire la cruz con el derecho. Acérquese despacio a la pantalla: a cierta distancia, "
 "unos cuarenta centímetros, el disco negro desaparece.\n\n"
 "En ese punto de la retina sale el nervio óptico y no hay células sensibles a la luz."},
{81, "Relleno de la mancha ciega", "", 0,
 "Haga la prueba anterior con esta figura. Cuando el hueco cae en la mancha ciega, la línea no se "
 "interrumpe: la vemos continua.\n\n"
 "El ojo no ve un agujero; rellena la mancha con lo que la rodea."},
{82, "Extinción de Ninio", "Jacques Ninio y Kent Stevens", 2000,
 "En la rejilla hay doce puntos negros. Es difícil verlos todos a la vez: los que no están cerca "
 "de la mirada desaparecen.\n\n"
 "Lejos del centro de la mirada, las líneas grises se imponen a los puntos."},
{83, "Ilusión del resplandor", "Daniele Zavagno", 1999,
 "El centro de la figura parece emitir luz, más brillante que el blanco del fondo.\n\n"
 "Los degradados que rodean el centro imitan la forma en que vemos una fuente de luz."},
{84, "Irradiación", "", 0,
 "El cuadrado blanco sobre fondo negro parece mayor que el cuadrado negro sobre fondo blanco, "
 "aunque los dos son del mismo tamaño.\n\n"
 "Las superficies claras parecen invadir a las oscuras."},
{85, "Irradiación en un eclipse", "", 0,
 "Un disco claro, tapado en parte por un disco negro sobre fondo negro, deja una medialuna clara, como el "
 "sol en un eclipse. A la derecha está la misma medialuna en negro sobre blanco: las dos son iguales, pero "
 "la clara parece más gruesa y mayor.\n\n"
 "Es la irradiación de la página anterior: el borde claro parece avanzar sobre el negro."},
{86, "Enmascaramiento", "", 0,
 "Una figura que se muestra muy poco tiempo puede quedar borrada por la que aparece justo después.\n\n"
 "El ojo necesita un tiempo para ver una figura; si otra llega antes, ocupa su lugar."},
{87, "Metacontraste", "Heinz Werner", 1935,
 "Si a un disco negro lo sigue enseguida un anillo que rodea su borde, el disco puede desaparecer.\n\n"
 "El anillo no tapa el disco: lo borra su contorno, que comparte el mismo borde."},
{88, "Cuadro negro enmascarado", "", 0,
 "Si s muestra el cuadro negro por muy breve tiempo y enseguida se presenta el marco negro con centro blanco, "
 "muchas personas no llegan a percibir el cuadro negro\n\n"
 "Como ejercicio presione el botón “ejecutar” teniendo el cursor en el extremo izquierdo, seguramente no "
 "percibirá el cuadro negro debido al breve tiempo que le fue presentado. Moviendo el cursor hacia la derecha "
 "aumenta el tiempo de presentación. Después de mover el cursor, toque el botón “ejecutar”."},
{89, "Colores que brillan", "", 0,
 "Los cuatro cuadros de color y el gris del centro dan la misma luminancia: un fotómetro no los "
 "distinguiría en una pantalla normal. Aun así, los colores parecen más claros y brillantes que el gris.\n\n"
 "Es el efecto de Helmholtz y Kohlrausch: cuanto más saturado es un color, más brillante lo vemos."},
{90, "Efecto Purkinje", "Jan Evangelista Purkinje", 1825,
 "Al atardecer, las flores rojas se apagan antes que las azules. Con poca luz, el ojo es más sensible "
 "al azul y al verde que al rojo. A la derecha, las mismas flores como se ven al anochecer.\n\n"
 "Compruébelo a oscuras: baje el brillo de la pantalla al mínimo y espere unos minutos. El rojo de la "
 "izquierda se oscurecerá más que el azul."},
{91, "Disco de Benham", "Charles Benham", 1894,
 "Este disco es solo blanco y negro. Si gira deprisa, aparecen anillos de colores pálidos.\n\n"
 "Charles Benham lo vendió como juguete en 1894. Los colores dependen del sentido y la velocidad del giro."},
{92, "Camuflaje", "", 0,
 "Sobre un fondo de manchas parecidas, una figura pierde su contorno y deja de verse. A la izquierda, "
 "una mariposa nocturna contra el cielo; a la derecha, la misma mariposa sobre la corteza: solo la delata "
 "la dirección de sus manchas.\n\n"
 "Muchos animales se esconden así: sin bordes claros, el ojo no separa la figura del fondo."},
{93, "Mezcla óptica", "", 0,
 "Puntos rojos y amarillos, vistos de lejos, se funden en naranja. Los pintores puntillistas, "
 "como Georges Seurat, pintaban así.\n\n"
 "A la izquierda los puntos se ven uno a uno; a la derecha son tan pequeños que ya se funden. Aléjese de la "
 "pantalla y también los de la izquierda se mezclarán en el ojo."},
{94, "El arte óptico", "", 0,
 "En el siglo veinte, artistas como Victor Vasarely y Bridget Riley pintaron cuadros con estos efectos: "
 "contrastes fuertes, líneas que vibran y superficies que parecen abombarse.\n\n"
 "La figura usa solo cuadros blancos y negros."},
{95, "El ojo compara", "", 0,
 "Todas estas ilusiones nacen de lo mismo: el ojo no mide la luz, compara cada superficie con sus vecinas "
 "y con la luz que cree que la ilumina.\n\n"
 "Así reconocemos una hoja blanca tanto al sol como a la sombra."},

// ---- Ilusiones de movimiento y profundidad (96-109) ----
{96, "Las ilusiones de movimiento y profundidad", "", 0,
 "Una figura quieta puede parecer que se mueve, y un dibujo plano puede parecer hondo.\n\n"
 "En esta sección veremos movimientos aparentes, figuras quietas que parecen girar, una habitación engañosa "
 "y varios ejercicios con figuras animadas."},
{97, "Movimiento aparente", "Max Wertheimer", 1912,
 "Dos luces que se encienden una tras otra, en lugares cercanos, parecen una sola luz que salta de un lugar "
 "al otro.\n\n"
 "Max Wertheimer lo estudió en 1912. El cine y los letreros luminosos se basan en este efecto."},
{98, "Ilusión de la cascada", "Robert Addams", 1834,
 "Después de mirar una cascada durante un minuto, las rocas de al lado parecen subir.\n\n"
 "Robert Addams lo describió en 1834. El ojo se cansa del movimiento hacia abajo y, al mirar algo quieto, "
 "lo ve moverse en sentido contrario."},
{99, "Espiral de Plateau", "Joseph Plateau", 0,
 "Si una espiral como esta gira durante un rato y después se mira un objeto quieto, el objeto parece encogerse "
 "o crecer.\n\n"
 "Es el efecto de la cascada con un movimiento de giro."},
{100, "Serpientes giratorias", "Akiyoshi Kitaoka", 2003,
 "Los círculos de esta figura parecen girar lentamente, aunque el dibujo está quieto.\n\n"
 "El efecto depende del orden de los colores: negro, azul, blanco y amarillo. Los círculos vecinos tienen "
 "el orden al revés y giran en sentido contrario. Si mira fijamente un círculo, ese círculo se detiene."},
{101, "Ilusión de Ouchi", "Hajime Ouchi", 1977,
 "El disco central parece flotar y deslizarse sobre el fondo cuando mueve un poco los ojos o la cabeza.\n\n"
 "El disco y el fondo tienen rectángulos en direcciones perpendiculares."},
{102, "Habitación de Ames", "Adelbert Ames", 0,
 "Una habitación deformada que, vista desde un punto preciso, parece rectangular. "
 "Una persona en un rincón parece un gigante y otra en el rincón opuesto, un enano.\n\n"
 "Las dos miden lo mismo, pero el rincón de la izquierda está mucho más lejos que el de la derecha. "
 "El ojo supone que la habitación es normal y cambia el tamaño de las personas."},
{103, "Anillos oscilantes", "", 0,
 "Si a la figura se le da un movimiento oscilatorio y se fija la mirada en su centro, aparecen unas aspas "
 "fantasmales, como las hélices de un avión, que no se quedan quietas."},
{104, "Pares de anillos alternados", "", 0,
 "Dos dibujos quietos del mismo anillo, el segundo algo girado, mostrados uno tras otro, hacen ver un anillo "
 "que gira. Toque “girar” en cada par.\n\n"
 "En el par de abajo hay además un disco central quieto: el movimiento del anillo parece contagiarle "
 "un ligero movimiento."},
{105, "Efecto de la rueda de carro", "", 0,
 "En el cine, las ruedas de un carro a veces parecen girar hacia atrás.\n\n"
 "La película muestra imágenes sueltas. Si entre una y otra los rayos avanzan casi un rayo entero, "
 "el ojo une cada rayo con el más cercano, que está un poco atrás."},
{106, "Ilusión de Pinna", "Baingio Pinna y Robert Brelstaff", 2000,
 "Mire el punto central y acerque y aleje la cabeza de la pantalla. Los dos anillos parecen girar "
 "en sentidos contrarios.\n\n"
 "Los cuadrados de los dos anillos están inclinados en sentidos opuestos, y sus bordes negros y blancos, "
 "cambiados de lado."},
{107, "Espirales en giro contrario", "", 0,
 "Se hace girar una espiral hacia la izquierda y la otra hacia la derecha. Mire el centro de cada una: "
 "una parece crecer y la otra encogerse."},
{108, "Espiral de tres bandas", "", 0,
 "Mire un rato la espiral de tres bandas mientras gira, y después mire la figura de triángulos de colores "
 "de la derecha. Algunas personas ven pequeños cuerpos que se mueven."},
{109, "Cascada de rayas", "", 0,
 "Toque “animar” y mire el cuadro rojo mientras las rayas bajan: el cuadro, que está quieto, parece subir. "
 "Es la ilusión de la cascada, que ya vimos en la sección de movimiento."},

// ---- Postimagen (110-117) ----
{110, "Postimagen de movimiento", "", 0,
 "La cascada de la página anterior deja una huella: una postimagen de movimiento. "
 "Después de mirar un movimiento largo rato, lo quieto parece moverse al revés.\n\n"
 "En las páginas siguientes veremos las postimágenes de la claridad y del color."},
{111, "La postimagen", "", 0,
 "Una postimagen es una imagen que seguimos viendo después de dejar de mirar una figura. "
 "Aparece sobre lo que miramos después, por ejemplo una pared blanca.\n\n"
 "Pruébelo: mire el punto del cuadro rojo durante treinta segundos y después el del recuadro blanco.\n\n"
 "Se produce porque las células de la retina se cansan con el estímulo y tardan en recuperarse."},
{112, "Postimagen negativa", "", 0,
 "Mire fijamente el punto de la figura durante treinta segundos y después mire el punto del recuadro blanco. "
 "Verá la figura con el blanco y el negro cambiados.\n\n"
 "Las zonas de la retina que recibieron más luz se han cansado y ahora responden menos."},
{113, "Postimagen de color", "", 0,
 "Mire el punto central de la bandera durante treinta segundos y después el punto del recuadro blanco. "
 "Verá la bandera con los colores complementarios: el verde se vuelve rojo y el amarillo, azul.\n\n"
 "Cada color cansa a las células que lo perciben y deja ver su opuesto."},
{114, "Postimagen positiva", "", 0,
 "Si mira una luz intensa un instante y cierra los ojos, la ve un momento con sus colores reales.\n\n"
 "Es una postimagen positiva: dura poco y aparece antes que la negativa."},
{115, "Color en una imagen gris", "", 0,
 "Mire el punto de la figura de colores durante treinta segundos y después el punto de la figura gris. "
 "La figura gris aparecerá coloreada durante unos segundos.\n\n"
 "La postimagen pone los colores y el dibujo gris pone los bordes."},
{116, "Efecto McCollough", "Celeste McCollough", 1965,
 "Mire por turnos, durante unos minutos, las rayas verticales rojas y las horizontales verdes. "
 "Después, las rayas blancas y negras aparecen teñidas: las verticales de verde y las horizontales de rojo.\n\n"
 "Este efecto puede durar días. No haga la prueba muchas veces seguidas."},
{117, "Ley de Emmert", "Emil Emmert", 1881,
 "Una postimagen parece más grande cuando la proyectamos sobre una pared lejana y más pequeña sobre "
 "una mano cercana.\n\n"
 "La imagen en la retina no cambia: el ojo la sitúa a la distancia de la superficie que mira. "
 "Con esta ilusión termina el atlas."},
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

// ---- pages 31-58 ----
{31, "Once anillos concéntricos de baldosas entre un radio interior de 1,25 y uno exterior de 3,05 "
     "unidades; 32 baldosas por anillo, negras y blancas alternas, de modo que en el radio medio cada baldosa "
     "es unas 3 veces más larga que alta. Líneas de mortero gris medio (128) de 0,032 unidades, una "
     "quinta parte del alto de un anillo. Cada anillo está girado media baldosa más que el anterior, "
     "siempre en el mismo sentido (el desplazamiento de medio ladrillo del muro de la cafetería, sin "
     "alternar)."},
{36, "Seis filas de trece cuadrados negros de lado 1, separados por huecos blancos de 0,12. En cada cuadrado, "
     "dos cuadraditos blancos de lado 0,22 (algo más de un quinto del lado) pegados a dos esquinas opuestas, "
     "sin margen negro: arriba a la izquierda y abajo a la derecha en las filas impares, arriba a la derecha "
     "y abajo a la izquierda en las pares."},
{40, "Fachada del Partenón: ocho columnas dóricas; diámetro inferior 0,44 de la distancia entre ejes y "
     "altura 5,5 diámetros (10,4 m por 1,9 m); el fuste se estrecha hasta 0,78 del diámetro inferior con un "
     "abombamiento máximo a unos dos quintos de la altura; entablamento de un tercio de la altura de la "
     "columna; frontón inclinado 13,5°; tres escalones. El estilóbato y el entablamento suben en el centro "
     "un 4 % de la anchura de la fachada (en el templo, unos 6 cm en 31 m: curvas exageradas unas veinte "
     "veces). Una recta roja, tangente a los extremos del escalón inferior, muestra la curva."},
{45, "Cinco peldaños cuadrados (huella = contrahuella) vistos de lado forman un perfil en zigzag que sube "
     "hacia la derecha; una copia idéntica del perfil, desplazada por una diagonal larga hacia arriba y a la "
     "izquierda (unos 100° respecto de la pendiente de la escalera), y una recta une cada esquina con su copia. "
     "La pared lateral (el perfil cerrado por una vertical bajo el último peldaño y por el suelo) se dibuja "
     "solo en uno de los dos perfiles. Solo líneas, ninguna cara rellena."},
{48, "Cinco filas de una unidad de alto, en un rectángulo de 12,5 × 5 unidades. Cada flecha tiene un "
     "astil de 1,5 unidades de largo y una fila de alto, y una punta triangular de una unidad de largo cuyas "
     "aletas entran media fila en las filas vecinas (la base de la punta mide dos filas). Filas de flechas "
     "negras hacia la derecha alternan con filas de flechas blancas hacia la izquierda, que son las mismas "
     "flechas giradas media vuelta: cada punta blanca encaja entre las aletas de las dos puntas negras de "
     "encima y de debajo, y la punta de cada flecha toca la cola de la siguiente. Las piezas cubren el plano "
     "sin huecos ni solapes."},
{51, "Seis rectas paralelas, equidistantes y de la misma longitud, recorren toda la figura. A la "
     "izquierda, cada par (1-2, 3-4, 5-6) es el borde superior e inferior de un diente cilíndrico que acaba "
     "en una elipse; a la derecha, las rectas 1-2-3 son la arista superior trasera, la superior delantera y "
     "la inferior de una barra de sección rectangular, y 4-5-6 las de la otra. Cada barra termina en una "
     "vertical y en la arista oblicua de su cara superior."},
{55, "Dos campos iguales, rojo (224, 64, 64) y verde (44, 140, 60), con un cuadrado gris (124) en el centro "
     "de cada uno, de lado algo menor que un quinto del campo. El rojo, el verde y el gris tienen la misma "
     "luminancia relativa, 0,20 (ley de Kirschmann: la inducción de color es máxima cuando el gris solo "
     "difiere del fondo en el tono)."},

// ---- pages 59-85 ----

// ---- pages 86-99 and 105 ----

// ---- pages 100-117 ----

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

QString plainText(const PagePlan& page)
{
    QStringList joined;
    for (const QString& p : paragraphs(page)) {
        QString line = p;
        joined << line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    return joined.join(QStringLiteral("\n\n"));
}

QString planMarkdown()
{
    QString md = QStringLiteral(
        "# Plan de páginas\n\n"
        "Generado a partir de `catalogue/plan.cpp`; no se edita a mano "
        "(`export-pages --plan catalogue/PLAN.md` lo vuelve a escribir).\n\n"
        "| Página | Ilusión | Autor | Año | Texto |\n|---:|---|---|---:|---|\n");
    for (const PagePlan& page : kPlan) {
        QString text = plainText(page);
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
