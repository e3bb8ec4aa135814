# Stand-ins for the graphics calls of R on Windows that the program's R code sends, defined
# in the environment "RCorvana:graphics" on the search path (so the session's object lists do
# not show them). windows() opens the X11 screen device with the same arguments when R has
# X11 and a display is set, otherwise an off-screen device (pdf(NULL)) that takes the drawing
# and shows nothing; bringToTop() does nothing; a plot with no device open goes to the screen
# or to PNG files in the temporary folder. Sourced when the connector starts.
local({
  stand_ins <- if ("RCorvana:graphics" %in% search()) {
    as.environment("RCorvana:graphics")
  } else {
    attach(NULL, name = "RCorvana:graphics", warn.conflicts = FALSE)
  }
  evalq({
    # The first three arguments are those of windows(); the others are passed by name to
    # the device that takes them (x11 has xpos, ypos and title; pdf has none of them).
    windows <- function(width = 7, height = 7, pointsize = 12, ...) {
      arguments <- c(list(width = width, height = height, pointsize = pointsize), list(...))
      screen <- isTRUE(unname(capabilities("X11"))) && nzchar(Sys.getenv("DISPLAY"))
      device <- if (screen) grDevices::x11 else grDevices::pdf
      arguments <- arguments[names(arguments) %in% setdiff(names(formals(device)), "file")]
      if (!screen) arguments <- c(list(file = NULL), arguments)
      do.call(device, arguments)
      invisible(NULL)
    }

    bringToTop <- function(which = grDevices::dev.cur(), stay = FALSE) invisible(NULL)

    # The device that a plot opens when none is open (R's option "device"): the screen under
    # the same rule as windows(), otherwise PNG files "Rplot%03d.png" in the program's
    # temporary folder (the working folder when the program has not named one), which stay
    # there for the user, instead of an unseen "Rplots.pdf".
    corvanaDefaultDevice <- function(...) {
      if (isTRUE(unname(capabilities("X11"))) && nzchar(Sys.getenv("DISPLAY")))
        return(grDevices::x11(...))
      folder <- get0(".myApplicationTemporaryDirectory", envir = globalenv(),
                     ifnotfound = getwd())
      grDevices::png(file.path(sub("/+$", "", folder), "Rplot%03d.png"))
    }
  }, stand_ins)
  options(device = stand_ins$corvanaDefaultDevice)
})
