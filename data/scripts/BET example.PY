# BET example: the BET surface area from the adsorption points between 0.05 and 0.30
# relative pressure. It returns one graph (the BET plot with its fitted line), one table
# (the points used) and one summary (the results, and the BET report's own surface area
# when that report has one). A starting point for scripts of your own.
import numpy
import orx

LOW, HIGH = 0.05, 0.30
AVOGADRO = 6.02214129e23   # molecules per mole
MOLAR_VOLUME = 22414.0     # cm3 STP per mole

# Relative pressures, quantities adsorbed (cm3/g STP), how many of the points are
# adsorption points (they come first), free spaces, sample mass and description.
pressures, quantities, adsorption_count, warm, cold, mass, description = orx.isotherm()
p = pressures[:adsorption_count]
q = quantities[:adsorption_count]
used = (p >= LOW) & (p <= HIGH) & (q > 0)
p, q = p[used], q[used]
if len(p) < 2:
    raise ValueError("fewer than two adsorption points between %.2f and %.2f" % (LOW, HIGH))

transform = 1.0 / (q * (1.0 / p - 1.0))
slope, intercept = numpy.polyfit(p, transform, 1)
capacity = 1.0 / (slope + intercept)              # cm3/g STP
constant = 1.0 + slope / intercept
csa = orx.sample_information('molecular csa')     # nm2 per molecule
area = capacity * AVOGADRO * csa * 1e-18 / MOLAR_VOLUME   # m2/g

ends = numpy.array([p[0], p[-1]])
plot = orx.graph('BET plot', 'Relative pressure (p/p0)', '1/[Q(p0/p - 1)]')
plot.add('Measured', p, transform, graphtype='points')
plot.add('Fit', ends, intercept + slope * ends, graphtype='curve')

points = orx.table('BET points').addtable('Points used')
points.addcolumn('Relative pressure', ['%.4f' % v for v in p])
points.addcolumn('Quantity adsorbed (cm3/g STP)', ['%.4f' % v for v in q])
points.addcolumn('1/[Q(p0/p - 1)]', ['%.6f' % v for v in transform])

labels = ['BET surface area (m2/g)', 'Monolayer capacity (cm3/g STP)', 'BET constant C', 'Points used']
values = ['%.2f' % area, '%.4f' % capacity, '%.1f' % constant, '%d' % len(p)]
# The BET report's own result, when the report ran and has one ('bet' names it).
if 'surface area' in orx.report('bet'):
    labels.append('BET report surface area (m2/g)')
    values.append('%.2f' % orx.report('bet', 'surface area'))
orx.summary('BET summary').add(description or 'Sample', labels, values)
