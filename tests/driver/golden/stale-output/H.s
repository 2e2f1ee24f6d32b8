; the H.s of an earlier build
