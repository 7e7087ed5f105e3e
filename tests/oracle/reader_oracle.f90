! Test tool: list-directed reads by the Fortran run-time library, the oracle that the free-format
! reader of the engine is compared with. Standard input holds, per case, the name of a data file
! on one line and the counts of its integer, real and text items on the next. For each case the
! program presets the items (7777777, 7777.25, '~~~~~~~~'), makes one list-directed read of the
! integers, then the reals, then the texts (8 characters each), and writes what it read: a line
! "I value" per integer, "R bits" per real (its bit pattern as a 64-bit integer, so that equal
! lines mean equal doubles), "T [text]" per text, then "NEXT [line]" with the line that a next
! read would start on, or "NEXT EOF"; or a single line "ERROR" or "EOF" when the read fails.
! Every case ends with a line "END".
program reader_oracle
  implicit none
  integer, parameter :: kmax = 16
  integer :: ia(kmax), ni, nr, nt, k, ios, unit, ictl
  double precision :: ra(kmax)
  character(len=8) :: ta(kmax)
  character(len=1000) :: path, nxt
  integer(kind=8) :: bits

  do
    read (*, '(A)', iostat=ictl) path
    if (ictl /= 0) exit
    read (*, *) ni, nr, nt
    ia = 7777777
    ra = 7777.25d0
    ta = '~~~~~~~~'
    open (newunit=unit, file=trim(path), status='old', action='read')
    read (unit, *, iostat=ios) (ia(k), k=1, ni), (ra(k), k=1, nr), (ta(k), k=1, nt)
    if (ios > 0) then
      write (*, '(A)') 'ERROR'
    else if (ios < 0) then
      write (*, '(A)') 'EOF'
    else
      do k = 1, ni
        write (*, '(A,I0)') 'I ', ia(k)
      end do
      do k = 1, nr
        bits = transfer(ra(k), bits)
        write (*, '(A,I0)') 'R ', bits
      end do
      do k = 1, nt
        write (*, '(A)') 'T [' // ta(k) // ']'
      end do
      read (unit, '(A)', iostat=ios) nxt
      if (ios /= 0) then
        write (*, '(A)') 'NEXT EOF'
      else
        write (*, '(A)') 'NEXT [' // trim(nxt) // ']'
      end if
    end if
    close (unit)
    write (*, '(A)') 'END'
  end do
end program reader_oracle
