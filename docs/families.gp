# Draws docs/families.png: one small panel per family of raytally-gen, 200
# points of a test around its reference point (the red circle), so that a
# setter sees what each family's tests look like.  Coordinates are up to
# 100, but for packed and hash, whose rays need room: up to 10^9, with the
# reference point at a corner or near a side.  It runs the generator,
# which must be built first.
#
#     gnuplot docs/families.gp      (from the top of the repository)
#     gnuplot -e "gen='path/to/raytally-gen'" docs/families.gp
if (!exists("gen")) gen = "build/release/raytally-gen"
families = "random rays double ldouble angle opposite euclid axes packed hash reference large repeat"

set terminal pngcairo size 1250,840 font "sans,10" noenhanced
set output "docs/families.png"
set multiplot layout 3,5 title "raytally-gen FAMILY 200 1 --max C: C = 100, or 10^9 for packed and hash"
set size ratio -1
set border lc rgb "#999999"
set grid lc rgb "#eeeeee"
unset key
do for [f in families] {
	big = f eq "packed" || f eq "hash"
	unit = big ? 1e9 : 1
	r = big ? 1 : 100
	set title big ? f." (in units of 10^9)" : f
	set xrange [-1.05 * r:1.05 * r]
	set yrange [-1.05 * r:1.05 * r]
	set xtics r
	set ytics r
	# Line 1 of a test is the reference point, line 2 the count, then the
	# points: a point given more than once is drawn once.
	test = sprintf("< %s %s 200 1 --max %d", gen, f, big ? 1000000000 : 100)
	plot test using ($1 / unit):($2 / unit) every ::2 with points pt 7 ps 0.5 lc rgb "#1f77b4", \
	     test using ($1 / unit):($2 / unit) every ::0::0 with points pt 6 ps 2 lw 2 lc rgb "#d62728"
}
unset multiplot
