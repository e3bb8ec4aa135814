# Draws the equation pictures of the ARIMA estimation dialog into recursos/econometria/:
#   Rscript scripts/pictures/arima_equation_pictures.R
# One picture per model kind, named as the dialog loads them.
lado_ar <- list(
  ARMA = quote(phi(B) * y[t]),
  ARMAestal = quote(phi(B) * Phi(B^s) * y[t]),
  ARMAbiestal = quote(phi(B) * Phi[1](B^s[1]) * Phi[2](B^s[2]) * y[t]),
  ARIMA = quote(phi(B) * (1 - B)^d * y[t]),
  ARIMAestal = quote(phi(B) * Phi(B^s) * (1 - B)^d * (1 - B^s)^c * y[t]))
lado_ma <- list(
  ARMA = quote(theta(B) * e[t]),
  ARMAestal = quote(theta(B) * Theta(B^s) * e[t]),
  ARMAbiestal = quote(theta(B) * Theta[1](B^s[1]) * Theta[2](B^s[2]) * e[t]),
  ARIMA = quote(theta(B) * e[t]),
  ARIMAestal = quote(theta(B) * Theta(B^s) * e[t]))
for (tipo in names(lado_ar)) {
  for (cte in c(FALSE, TRUE)) {
    derecho <- if (cte) bquote(mu + .(lado_ma[[tipo]])) else lado_ma[[tipo]]
    ecuacion <- bquote(.(lado_ar[[tipo]]) == .(derecho))
    nombre <- file.path("recursos", "econometria",
                        paste0("Image", tipo, if (cte) "concte" else "sincte", ".bmp"))
    bmp(nombre, width = 300, height = 44, type = "cairo")
    par(mar = c(0, 0, 0, 0))
    plot.new()
    text(0.5, 0.5, ecuacion, cex = 1.1)
    invisible(dev.off())
  }
}
