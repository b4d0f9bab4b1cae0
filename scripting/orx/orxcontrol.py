
# The control part of "orx": the control sets a script declares come with the script
# controls of the report forms.
