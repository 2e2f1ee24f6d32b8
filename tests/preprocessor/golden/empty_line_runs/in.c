/* Separates words by four empty lines, then five, then two that hold only white space. */
one




four_before





five_before
	 
  
white_lines
