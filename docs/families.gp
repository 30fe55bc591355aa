# Draws docs/families.png: one small panel per family of raytally-gen, 200
# points of a test with coordinates up to 100, around its reference point
# (the red circle), so that a setter sees what each family's tests look
# like.  It runs the generator, which must be built first.
#
#     gnuplot docs/families.gp      (from the top of the repository)
#     gnuplot -e "gen='path/to/raytally-gen'" docs/families.gp
if (!exists("gen")) gen = "build/release/raytally-gen"
families = "random rays double ldouble opposite euclid axes reference large repeat"

set terminal pngcairo size 1250,560 font "sans,10" noenhanced
set output "docs/families.png"
set multiplot layout 2,5 title "raytally-gen FAMILY 200 1 --max 100"
set size ratio -1
set xrange [-105:105]
set yrange [-105:105]
set xtics 100
set ytics 100
set border lc rgb "#999999"
set grid lc rgb "#eeeeee"
unset key
do for [f in families] {
	set title f
	# Line 1 of a test is the reference point, line 2 the count, then the
	# points: a point given more than once is drawn once.
	test = "< ".gen." ".f." 200 1 --max 100"
	plot test using 1:2 every ::2 with points pt 7 ps 0.5 lc rgb "#1f77b4", \
	     test using 1:2 every ::0::0 with points pt 6 ps 2 lw 2 lc rgb "#d62728"
}
unset multiplot
