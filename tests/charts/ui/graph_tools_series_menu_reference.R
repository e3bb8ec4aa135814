# Reference values of the series menu's widget test: lighter and darker colours channel by
# channel (colours as 0x00BBGGRR), and the local regression's span of a 150-item series.
# Run: Rscript graph_tools_series_menu_reference.R
canal <- function(color) c(r = color %% 256, g = (color %/% 256) %% 256, b = color %/% 65536)
junta <- function(ch) sprintf("0x%02X%02X%02X", ch[3], ch[2], ch[1])
claro <- function(color, p) junta(round(p * canal(color) / 100 + 255 - 255 * p / 100))
oscuro <- function(color, p) junta(round(p * canal(color) / 100))
cat("Light(0x0000FF, 50) =", claro(0x0000FF, 50), "\n")  # 0x8080FF
cat("Light(0x204060, 50) =", claro(0x204060, 50), "\n")  # 0x90A0B0
cat("Dark(0x0000FF, 90) =", oscuro(0x0000FF, 90), "\n")  # 0x0000E6
cat("Dark(0x204060, 90) =", oscuro(0x204060, 90), "\n")  # 0x1D3A56
cat("opacities:", max(0.2 - 0.2, 0.05), 1 - 0.2, min(0.9 + 0.2, 1), 0.5 + 0.2, "\n")  # 0.05 0.8 1 0.7
cat("span:", round(min(50 / 150, 0.5), 5), "\n")  # 0.33333
