# Draws the pictures of the about box and of the update notice into recursos/: six neutral
# portrait placeholders (a silhouette on a coloured ground), the contact picture and the
# update picture.
# Usage: Rscript scripts/pictures/about_pictures.R [output folder]   (default recursos)
args <- commandArgs(trailingOnly = TRUE)
folder <- if (length(args) >= 1) args[1] else "recursos"

picture <- function(name, width, height, draw) {
  png(file.path(folder, name), width = width, height = height, type = "cairo")
  par(mar = c(0, 0, 0, 0))
  plot.new()
  plot.window(c(0, width), c(0, height), xaxs = "i", yaxs = "i", asp = 1)
  draw()
  invisible(dev.off())
}

grounds <- c("#4e79a7", "#59a14f", "#e15759", "#f28e2b", "#76b7b2", "#b07aa1")
for (k in seq_along(grounds)) {
  picture(sprintf("retrato%d.png", k), 96, 96, function() {
    rect(0, 0, 96, 96, col = grounds[k], border = NA)
    symbols(48, 60, circles = 18, inches = FALSE, add = TRUE, bg = "grey92", fg = NA)
    symbols(48, 0, circles = 36, inches = FALSE, add = TRUE, bg = "grey92", fg = NA)
  })
}

picture("contactenos.png", 160, 120, function() {
  rect(0, 0, 160, 120, col = "white", border = NA)
  rect(20, 20, 140, 100, col = "#4e79a7", border = "navy", lwd = 2)
  lines(c(20, 80, 140), c(100, 55, 100), col = "white", lwd = 4)
})

picture("actualizar.png", 96, 96, function() {
  rect(0, 0, 96, 96, col = "white", border = NA)
  polygon(c(38, 58, 58, 74, 48, 22, 38), c(86, 86, 44, 44, 14, 44, 44), col = "#59a14f",
          border = "darkgreen", lwd = 2)
  rect(16, 6, 80, 12, col = "grey40", border = NA)
})
