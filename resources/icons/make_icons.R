# Draws the data window's small tool-bar and status-bar icons (20 x 20 PNG files beside this
# script). Run with: Rscript make_icons.R
icono <- function(nombre, dibujo) {
  png(paste0(nombre, ".png"), width = 20, height = 20, bg = "transparent", type = "cairo")
  par(mar = c(0, 0, 0, 0))
  plot.new()
  plot.window(c(0, 20), c(0, 20), xaxs = "i", yaxs = "i")
  dibujo()
  invisible(dev.off())
}
hoja <- function(col = "white") rect(3, 2, 17, 18, col = col, border = "grey30")
celdas <- function(x0 = 2, y0 = 3, x1 = 18, y1 = 17, n = 3) {
  rect(x0, y0, x1, y1, col = "white", border = "grey40")
  for (k in 1:(n - 1)) {
    segments(x0 + k * (x1 - x0) / n, y0, x0 + k * (x1 - x0) / n, y1, col = "grey60")
    segments(x0, y0 + k * (y1 - y0) / n, x1, y0 + k * (y1 - y0) / n, col = "grey60")
  }
}
mas <- function(x, y, col = "darkgreen") {
  segments(x - 3, y, x + 3, y, col = col, lwd = 2.5)
  segments(x, y - 3, x, y + 3, col = col, lwd = 2.5)
}
menos <- function(x, y, col = "red3") segments(x - 3, y, x + 3, y, col = col, lwd = 2.5)
letra <- function(t, cex = 1, col = "black", x = 10, y = 10, font = 2) {
  text(x, y, t, cex = cex, col = col, font = font)
}
fila <- function(col) rect(2, 8, 18, 12, col = col, border = "grey30")
columna <- function(col) rect(8, 2, 12, 18, col = col, border = "grey30")
lineas <- function(desde, hasta) for (k in seq_along(desde)) segments(desde[k], 17 - 4 * k, hasta[k], 17 - 4 * k, lwd = 2)

icono("guardar", function() {
  rect(3, 3, 17, 17, col = "steelblue", border = "navy")
  rect(6, 11, 14, 17, col = "white", border = NA)
  rect(6, 3, 14, 8, col = "grey80", border = NA)
})
icono("guardar_como", function() {
  rect(3, 3, 15, 15, col = "steelblue", border = "navy")
  rect(6, 10, 12, 15, col = "white", border = NA)
  segments(12, 6, 18, 18, col = "darkorange", lwd = 3)
})
icono("copiar", function() {
  rect(3, 6, 12, 17, col = "white", border = "grey30")
  rect(8, 2, 17, 13, col = "white", border = "grey30")
})
icono("pegar", function() {
  rect(3, 3, 15, 17, col = "burlywood", border = "sienna4")
  rect(8, 2, 17, 12, col = "white", border = "grey30")
})
icono("imprimir", function() {
  rect(5, 11, 15, 18, col = "white", border = "grey30")
  rect(2, 5, 18, 12, col = "grey60", border = "grey20")
  rect(5, 2, 15, 7, col = "white", border = "grey30")
})
icono("tipografia", function() letra("F", 1.4, "navy", font = 4))
icono("agrandar_letras", function() { letra("A", 1.2, x = 8); mas(15, 15) })
icono("achicar_letras", function() { letra("A", 0.8, x = 8); menos(15, 15) })
icono("incrementar_decimales", function() letra(".00", 0.75, "navy"))
icono("disminuir_decimales", function() letra(".0", 0.75, "navy"))
icono("alinear_izquierda", function() lineas(c(2, 2, 2), c(18, 11, 15)))
icono("centrar", function() lineas(c(2, 6, 4), c(18, 14, 16)))
icono("alinear_derecha", function() lineas(c(2, 9, 5), c(18, 18, 18)))
icono("colorear_seleccion", function() { celdas(); rect(2, 10, 12, 17, col = "gold", border = "grey40") })
icono("insertar_fila", function() { celdas(); fila("palegreen") })
icono("eliminar_fila", function() { celdas(); fila("salmon") })
icono("insertar_columna", function() { celdas(); columna("palegreen") })
icono("agregar_columna", function() { celdas(2, 3, 13, 17, 2); rect(13, 3, 18, 17, col = "palegreen", border = "grey30") })
icono("eliminar_columna", function() { celdas(); columna("salmon") })
icono("cruzar_columnas", function() {
  segments(3, 3, 17, 17, lwd = 2.5, col = "navy")
  segments(3, 17, 17, 3, lwd = 2.5, col = "darkorange")
})
icono("ordenar", function() {
  letra("A", 0.7, x = 6, y = 15); letra("Z", 0.7, x = 6, y = 5)
  arrows(14, 17, 14, 3, length = 0.05, lwd = 2)
})
icono("editar_categorias", function() {
  rect(2, 11, 9, 17, col = "lightblue", border = "grey30")
  rect(11, 3, 18, 9, col = "lightblue", border = "grey30")
  arrows(7, 10, 13, 10, length = 0.05, lwd = 1.5)
})
icono("desactivar_seleccion", function() { celdas(); fila("lightpink"); menos(10, 10, "red3") })
icono("activar_seleccion", function() { celdas(); fila("white"); mas(10, 10) })
icono("invertir_activacion", function() {
  celdas(); rect(2, 3, 18, 10, col = "lightpink", border = "grey40")
  arrows(15, 4, 15, 16, length = 0.04, code = 3, lwd = 1.5)
})
icono("desactivar_no_seleccionados", function() {
  celdas(); rect(2, 3, 18, 8, col = "lightpink", border = "grey40")
  rect(2, 12, 18, 17, col = "lightpink", border = "grey40")
})
icono("desactivar_faltantes", function() { celdas(); fila("lightpink"); letra("?", 0.8, "red3") })
icono("mostrar_descripcion", function() { hoja(); lineas(c(5, 5, 5), c(15, 15, 12)) })
icono("agregar_descripcion", function() { hoja(); mas(10, 10) })
icono("buscar_minimo", function() polygon(c(3, 17, 10), c(15, 15, 4), col = "steelblue", border = NA))
icono("buscar_maximo", function() polygon(c(3, 17, 10), c(4, 4, 15), col = "darkorange", border = NA))
icono("contar_frecuencias", function() {
  rect(3, 2, 7, 10, col = "steelblue", border = NA)
  rect(8, 2, 12, 17, col = "steelblue", border = NA)
  rect(13, 2, 17, 13, col = "steelblue", border = NA)
})
icono("ventana_independiente", function() {
  rect(2, 2, 14, 14, col = "white", border = "grey30")
  rect(7, 7, 18, 18, col = "lightblue", border = "navy")
})
icono("ventana_secundaria", function() {
  rect(2, 2, 18, 18, col = "white", border = "grey30")
  rect(5, 5, 13, 13, col = "lightblue", border = "navy")
})
