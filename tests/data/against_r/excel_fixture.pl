# Writes the .xls workbook with the same sheets and values as excel_fixture.R writes as .xlsx.
#   perl tests/data/against_r/excel_fixture.pl libro.xls
use strict;
use warnings;
use utf8;
use Spreadsheet::WriteExcel;

my $libro = Spreadsheet::WriteExcel->new($ARGV[0]) or die "cannot write $ARGV[0]";
$libro->add_worksheet('Vacia');
my $hoja = $libro->add_worksheet('Datos');
my $fecha = $libro->add_format(num_format => 'yyyy-mm-dd');
my @nombres = ('valor', 'nombre', 'fecha', 'entero');
$hoja->write_string(0, $_, $nombres[$_]) for 0 .. $#nombres;
my @filas = (
  [1.5, 'alfa', '2020-01-01', 1],
  [-2.25, 'beta', '1999-12-31', 2],
  [1 / 3, undef, '1900-03-01', 3],
  [123456789.123456, 'gamma delta', undef, 4],
  [undef, "\x{e9} \x{f1}", '2024-02-29', 5],
  [1e-10, 'z', '1970-01-01', undef],
  [2 / 3, 'omega', '2099-06-15', -7],
);
for my $i (0 .. $#filas) {
  my ($valor, $nombre, $dia, $entero) = @{$filas[$i]};
  my $r = $i + 1;
  $hoja->write_number($r, 0, $valor) if defined $valor;
  $hoja->write_string($r, 1, $nombre) if defined $nombre;
  $hoja->write_date_time($r, 2, "${dia}T", $fecha) if defined $dia;
  $hoja->write_number($r, 3, $entero) if defined $entero;
}
$libro->close() or die "cannot write $ARGV[0]";
